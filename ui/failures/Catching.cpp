#include "Catching.h"

#include "FailureInFlight.h"

void ReportCaughtException(FailureReceiver& receiver, QObject* sender) noexcept {
    WithFailureInFlight(
        [&](const numtext::Exception& failure, const void*) { receiver.HandleException(sender, failure); });
}
