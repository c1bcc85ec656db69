// The exception in flight as one of ours, the same for both roads a failure can
// take: the catching wrapper and the last-resort report.
#pragma once

#include <numtext/Faults.h>

#include <exception>
#include <new>

namespace ui {

// Hands the exception in flight (call only from a catch block) to `handle`, with
// the address it was raised at: our own as it is; std::bad_alloc as
// EOutOfMemory, any other standard exception by its text and anything else with
// an empty message, all three with no address. After an arithmetic fault the
// floating-point unit has been reset before `handle` runs.
template <class Handle>
void WithFailureInFlight(Handle&& handle) {
    try {
        throw;
    } catch (const numtext::Exception& failure) {
        numtext::ResetFloatUnitAfter(failure);
        handle(failure, failure.Address());
    } catch (const std::bad_alloc&) {
        handle(numtext::EOutOfMemory(), nullptr);
    } catch (const std::exception& failure) {
        handle(numtext::Exception(failure.what()), nullptr);
    } catch (...) {
        handle(numtext::Exception(""), nullptr);
    }
}

}  // namespace ui
