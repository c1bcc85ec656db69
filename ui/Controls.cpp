#include <ui/Controls.h>

#include <ui/failures/Failures.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <limits>

namespace ui {

TGroupBox::TGroupBox(QWidget* parent) : CatchingWidget(parent) {}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TLabel::event(QEvent* event) {
    // Polish comes once the text and font are final, before the first showing.
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        resize(sizeHint().width(), height());
    return CatchingEvent(Failures(), parentWidget(), [&] { return QLabel::event(event); });
}

TEdit::TEdit(QWidget* parent) : CatchingWidget(parent) {
    // No length limit of our own (Qt's default is 32767 characters).
    setMaxLength(std::numeric_limits<int>::max());
    // The selection shows only while the field has the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:  // a mouse click, a window or popup coming back: leave caret and selection
        break;
    }
}

TButton::TButton(QWidget* parent) : CatchingWidget(parent) {
    // Outside a dialog this only draws the default-button frame on the focused
    // button; Enter itself is handled below.
    setAutoDefault(true);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool withAlt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            const QScopedValueRollback onEnter(clickingOnEnter_, true);
            click();
        }
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (withAlt) {
            event->ignore();
        } else {
            FocusNeighbourInPanel(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down);
        }
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

QWidget* TButton::ClickRunsIn() { return clickingOnEnter_ ? this : parentWidget(); }

void TButton::FocusNeighbourInPanel(bool forward) {
    // The window's focus chain is a ring in tab order, so the first tab stop of
    // this panel met along it is the neighbour, wrapping around within the panel.
    for (QWidget* w = this;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == this) return;
        if (w->parentWidget() == parentWidget() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisible()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace ui
