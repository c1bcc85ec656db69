// The base of the program's top-level windows, the calculator's and the
// analysis window: its event handling runs inside the catching wrapper, as
// every control's does (a failure shows the program's box, see Failures.h),
// its icon name (which some task lists show) is the application title, and it
// is placed by PlaceBeforeFirstShowing() before it first appears.
#pragma once

#include <QWidget>

namespace ui {

class TWindow : public QWidget {
    Q_OBJECT
public:
    explicit TWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Once, before the window is first mapped, so the user never sees it
    // elsewhere; by default where the window manager puts it.
    virtual void PlaceBeforeFirstShowing() {}

private:
    bool shownBefore_ = false;
};

}  // namespace ui
