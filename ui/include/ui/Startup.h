// The program's life: start-up, the event loop, shutdown.
#pragma once

namespace ui {

// Resets the floating-point unit, reads the decimal separator, creates the
// application object, calls `createForms` (which creates the forms through
// Application; the first is the main form) and runs the loop until the main
// form is closed. Returns the exit code: 0, or 1 after a failure that no window
// caught, reported in the "Anwendungsfehler" box. When the application object
// itself cannot be made (no display, say), no box can be shown: the reason goes
// to standard error, and the code is 1 as well.
int RunApplication(char* argv0, void (*createForms)());

}  // namespace ui
