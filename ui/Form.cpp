#include "Form.h"

#include "Application.h"
#include "FrameExtents.h"

#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

QMargins KnownFrame(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    // Where a desktop labels a window's task by its icon name, it shows the title.
    setWindowIconText(Application->Title());
}

bool TForm::event(QEvent* event) {
    return CatchingEvent(*Application, this, [&] { return QWidget::event(event); });
}

void TForm::showEvent(QShowEvent* event) {
    // Sent before the window is mapped, so the user never sees it elsewhere.
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        CentreOnDesktop();
    }
    QWidget::showEvent(event);
}

void TForm::CentreOnDesktop() {
    // The outer size counts the frame: the one the window manager will draw when
    // it can tell us before mapping, else the one Qt already knows (none before
    // the first showing). The virtual desktop's size counts, not its offset.
    const QMargins frame = FrameExtentsBeforeMapping(*this).value_or(KnownFrame(*this));
    const QSize desktop = screen()->virtualSize();
    const QSize outer = size().grownBy(frame);
    const QPoint frameTopLeft(std::max(0, (desktop.width() - outer.width()) / 2),
                              std::max(0, (desktop.height() - outer.height()) / 2));
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}
