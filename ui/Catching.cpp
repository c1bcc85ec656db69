#include "Catching.h"

#include "Application.h"

#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

void ReportCaughtException(TObject* sender) noexcept {
    WithFailureInFlight([sender](const numtext::Exception& failure, const void*) {
        if (dynamic_cast<const numtext::EExternal*>(&failure)) numtext::ResetFloatUnit();
        Application->HandleException(sender, failure);
    });
}
