// A widget whose key, paint or focus-in handling fails once, as if memory ran
// out, before it does anything else: for tests that a caught widget's failure
// shows the program's box and changes nothing.
//   auto* field = new FailingOnce<ui::TEdit>(FailingHandler::Paint, panel);
//   field->show(); /* its first paint */ field->Arm(); field->Trigger();
//   → the next paint throws std::bad_alloc from inside the event loop
#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>

#include <new>
#include <type_traits>

enum class FailingHandler { Key, Paint, FocusIn };

template <class Caught>
class FailingOnce : public Caught {
public:
    explicit FailingOnce(FailingHandler failing, QWidget* parent = nullptr) : Caught(parent), failing_(failing) {}

    // From now on the failing handler throws, once.
    void Arm() { armed_ = true; }

    // Gets the failing handler called from the event loop: a posted key, a
    // repaint (of the viewport, where a scroll area paints), a queued focus change.
    void Trigger() {
        switch (failing_) {
        case FailingHandler::Key:
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
            break;
        case FailingHandler::Paint:
            if constexpr (std::is_base_of_v<QAbstractScrollArea, Caught>) this->viewport()->update();
            else this->update();
            break;
        case FailingHandler::FocusIn:
            QMetaObject::invokeMethod(this, [this] { this->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
            break;
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        FailIf(FailingHandler::Key);
        Caught::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        FailIf(FailingHandler::Paint);
        Caught::paintEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        FailIf(FailingHandler::FocusIn);
        Caught::focusInEvent(event);
    }

private:
    void FailIf(FailingHandler handler) {
        if (handler != failing_ || !armed_) return;
        armed_ = false;
        throw std::bad_alloc();
    }
    FailingHandler failing_;
    bool armed_ = false;
};
