/*
 * Routes the exception in flight through WithFailureInFlight to the receiver's HandleException,
 * dropping the raise address, which the receiver interface does not take.
 */
#include <ui/failures/Catching.h>

#include <ui/failures/FailureInFlight.h>

namespace ui {

void ReportCaughtException(FailureReceiver& receiver, QObject* sender) noexcept {
    WithFailureInFlight(
        [&](const numtext::Exception& failure, const void*) { receiver.HandleException(sender, failure); });
}

}  // namespace ui
