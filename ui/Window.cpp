#include <ui/Window.h>

#include <ui/ApplicationTitle.h>
#include <ui/failures/Failures.h>

#include <QCoreApplication>
#include <QShowEvent>

namespace ui {

TWindow::TWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    // Where a desktop labels a window's task by its icon name, it shows the title.
    setWindowIconText(ApplicationTitle(QCoreApplication::applicationFilePath()));
}

bool TWindow::event(QEvent* event) {
    return CatchingEvent(Failures(), this, [&] { return QWidget::event(event); });
}

void TWindow::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        PlaceBeforeFirstShowing();
    }
    QWidget::showEvent(event);
}

}  // namespace ui
