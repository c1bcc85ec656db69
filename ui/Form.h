// The base of our windows: a fixed-size top-level window with a title bar, a
// system menu, minimise and close, but no maximise; centred on the desktop the
// first time it is shown.
#pragma once

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnDesktop();
    bool shownBefore_ = false;
};
