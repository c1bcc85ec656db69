#include <ui/Startup.h>

#include <ui/Application.h>
#include <ui/failures/FailureText.h>

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ui {

namespace {

QtMessageHandler qtMessageHandler = nullptr;

void EndWithCode1OnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) return qtMessageHandler(type, context, message);
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    // Inside the half-built application object nothing can be cleaned up.
    std::_Exit(1);
}

// While it lives, Qt's fatal message (no display to connect to, no platform
// plugin) ends the process with code 1 after printing it, instead of Qt's abort.
class FatalMessageEndsStartUp {
public:
    FatalMessageEndsStartUp() { qtMessageHandler = qInstallMessageHandler(EndWithCode1OnFatalMessage); }
    ~FatalMessageEndsStartUp() { qInstallMessageHandler(qtMessageHandler); }
    FatalMessageEndsStartUp(const FatalMessageEndsStartUp&) = delete;
    FatalMessageEndsStartUp& operator=(const FatalMessageEndsStartUp&) = delete;
};

}  // namespace

int RunApplication(char* argv0, void (*createForms)()) {
    numtext::ResetFloatUnit();  // before any arithmetic, the locale and any window
    numtext::ReadDecimalSeparator();
    std::optional<TApplication> application;
    try {
        const FatalMessageEndsStartUp whileStarting;
        application.emplace(argv0);
    } catch (...) {
        // No box can be shown without the application object.
        std::fprintf(stderr, "%s\n", qUtf8Printable(FatalFailureReport()));
        return 1;
    }
    try {
        createForms();
        application->Run();
    } catch (...) {
        return application->ReportFatalException();
    }
    return 0;
}

}  // namespace ui
