// The base of our windows: a fixed-size top-level window with a title bar, a
// system menu, minimise and close, but no maximise; centred on the desktop, its
// frame included, the first time it is shown; its icon name (which some task
// lists show) is the application title.
#pragma once

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    // Inside the catching wrapper, as every control's (see Controls.h).
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnDesktop();
    bool shownBefore_ = false;
};
