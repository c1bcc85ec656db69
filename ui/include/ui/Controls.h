// The standard controls of our windows: thin layers on Qt widgets that add the
// keyboard and focus behaviour our forms promise (see Unit1.ui for their use).
// Each control's event handling runs inside the catching wrapper (CatchingWidget.h):
// a failure in any of its handlers (a key, a paint, a focus change) ends that
// handler only and is reported to the application with the control as sender;
// a label, which has no window of its own, reports through its panel.
#pragma once

#include <ui/failures/CatchingWidget.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

// A framed panel with its caption in the top line; takes no focus.
class TGroupBox : public CatchingWidget<QGroupBox> {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
};

// One line of text, top-left aligned, as wide as its text: the width the window
// description gives is the one at the design font, the left edge stays.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

// An edit field without a length limit. Entered by keyboard it selects its whole
// text; entered by a mouse click it keeps the caret where the click put it.
class TEdit : public CatchingWidget<QLineEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A push button. It shows the default-button frame while it has the focus and
// clicks on Space, and on Enter only with no Shift, Ctrl or Alt held; arrow keys
// move the focus within its own panel, wrapping around.
class TButton : public CatchingWidget<QPushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    // The control whose event handling runs the click now under way, and so
    // catches its failure: the panel for a mouse click or Space (the button
    // notifies its parent), the button itself for Enter (its own key handling).
    QWidget* ClickRunsIn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FocusNeighbourInPanel(bool forward);
    bool clickingOnEnter_ = false;
};

}  // namespace ui
