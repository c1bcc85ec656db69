// The catching wrapper round the program's event handlers. An exception that
// escapes a handler is caught here, at the control that received the event, and
// never travels through Qt's own code. It is handed to a receiver the caller
// names, so the wrapper works, and is tested, without an application object.
#pragma once

#include <numtext/Faults.h>

#include <QObject>

namespace ui {

// The sender of an event, as the program's handlers name it.
using TObject = QObject;

// Where a caught failure goes: in the program, the application object.
class FailureReceiver {
public:
    // `failure` ended an event handler; `sender` is the control that caught it.
    virtual void HandleException(TObject* sender, const numtext::Exception& failure) = 0;

protected:
    ~FailureReceiver() = default;
};

// Hands the exception in flight (call only from a catch block) to `receiver` as
// one of ours, with `sender` as the catching control: our own as it is,
// std::bad_alloc as EOutOfMemory ("Zu wenig Arbeitsspeicher"), any other
// standard exception by its text and anything else with an empty message. After
// an arithmetic fault the floating-point unit is reset first.
void ReportCaughtException(FailureReceiver& receiver, QObject* sender) noexcept;

// Runs `work`; whatever escapes it ends it there and goes to `receiver`.
template <class Work>
void RunCatching(FailureReceiver& receiver, QObject* sender, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        ReportCaughtException(receiver, sender);
    }
}

// A control's own event handling, `deliver` (its base class's event()), run
// inside the wrapper with `control` as sender: gives what `deliver` gave, or
// false when a failure ended it. Caught right there, a failure unwinds through
// no Qt code but the base class's dispatch to the handler.
template <class Deliver>
bool CatchingEvent(FailureReceiver& receiver, QObject* control, Deliver&& deliver) noexcept {
    bool handled = false;
    RunCatching(receiver, control, [&] { handled = deliver(); });
    return handled;
}

// A slot running form->*handler(button) for a click of `button`, by mouse, Space
// or Enter. A failure is caught at the control the click runs in,
// button->ClickRunsIn(): the panel, or for Enter the button itself.
template <class Form, class Button>
auto CatchingClick(FailureReceiver& receiver, Form* form, void (Form::*handler)(QObject*), Button* button) {
    return [&receiver, form, handler, button] {
        RunCatching(receiver, button->ClickRunsIn(), [&] { (form->*handler)(button); });
    };
}

}  // namespace ui
