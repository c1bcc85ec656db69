#include "Startup.h"

#include "Application.h"

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

int RunApplication(char* argv0, void (*createForms)()) {
    numtext::ResetFloatUnit();  // before any arithmetic, the locale and any window
    numtext::ReadDecimalSeparator();
    TApplication application(argv0);
    try {
        createForms();
        Application->Run();
    } catch (...) {
        return Application->ReportFatalException();
    }
    return 0;
}
