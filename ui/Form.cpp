#include "Form.h"

#include <QScreen>
#include <QShowEvent>

#include <algorithm>

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {}

void TForm::showEvent(QShowEvent* event) {
    // Sent before the window is mapped, so the user never sees it elsewhere.
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        CentreOnDesktop();
    }
    QWidget::showEvent(event);
}

void TForm::CentreOnDesktop() {
    // The virtual desktop's size, not its offset; the outer size counts the frame
    // as far as the window system has told us of it.
    const QSize desktop = screen()->virtualSize();
    const QSize outer = frameGeometry().size();
    move(std::max(0, (desktop.width() - outer.width()) / 2), std::max(0, (desktop.height() - outer.height()) / 2));
}
