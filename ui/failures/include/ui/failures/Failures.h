// Where the failures that the program's controls and windows catch go: one
// receiver for the process, set once by the application object when it is
// made (and cleared when it goes). The controls ask here, so they need no
// application object and the window layer has no cycle through it.
#pragma once

#include <ui/failures/Catching.h>

namespace ui {

// Makes `receiver` the one of Failures(); nullptr clears it.
void SetFailureReceiver(FailureReceiver* receiver) noexcept;

// The receiver set; before one is set (or after it is cleared) one that writes
// the failure's message to standard error, so no failure is lost unseen.
FailureReceiver& Failures() noexcept;

}  // namespace ui
