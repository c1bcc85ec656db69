// The catching wrapper round the program's event handlers. An exception that
// escapes a handler is caught here, in the control that received the event, and
// never travels through Qt's own code.
#pragma once

#include "Controls.h"

#include <numtext/Faults.h>

#include <exception>
#include <new>

// Hands the exception in flight (call only from a catch block) to `handle` as
// one of ours, with the address it was raised at: our own as it is;
// std::bad_alloc as EOutOfMemory, any other standard exception by its text and
// anything else with an empty message, all three with no address.
template <class Handle>
void WithFailureInFlight(Handle&& handle) {
    try {
        throw;
    } catch (const numtext::Exception& failure) {
        handle(failure, failure.Address());
    } catch (const std::bad_alloc&) {
        handle(numtext::EOutOfMemory(), nullptr);
    } catch (const std::exception& failure) {
        handle(numtext::Exception(failure.what()), nullptr);
    } catch (...) {
        handle(numtext::Exception(""), nullptr);
    }
}

// Reports the exception in flight (call only from a catch block): after a fault
// the processor reports (an arithmetic fault) the floating-point unit is reset
// first; then the application's exception handler gets it, with `sender` as the
// catching control. Other failures become ours: std::bad_alloc is EOutOfMemory.
void ReportCaughtException(TObject* sender) noexcept;

// Runs `work`; whatever escapes it ends it there and is reported.
template <class Work>
void RunCatching(TObject* sender, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        ReportCaughtException(sender);
    }
}

// A slot running form->*handler(button) for a click of `button`, by mouse, Space
// or Enter. A failure is caught at the control the click runs in,
// button->ClickRunsIn(): the panel, or for Enter the button itself.
template <class Form>
auto CatchingClick(Form* form, void (Form::*handler)(TObject*), TButton* button) {
    return [=] { RunCatching(button->ClickRunsIn(), [&] { (form->*handler)(button); }); };
}
