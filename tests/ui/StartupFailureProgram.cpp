// A test build of the program whose main window cannot be built, as if its
// window description were missing. It answers the box that reports this and
// prints the box's caption and text. Started with the argument "application",
// memory runs out while the application object is made.
#include "BoxWatcher.h"

#include <ui/Application.h>
#include <ui/Form.h>
#include <ui/Startup.h>

#include <numtext/Faults.h>

#include <QCoreApplication>

#include <cstdio>
#include <new>
#include <optional>
#include <string_view>

using namespace ui;

namespace {

class EMissingDescription : public numtext::Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EMissingDescription"; }
};

class TBrokenForm : public TForm {
public:
    TBrokenForm() { throw EMissingDescription("Fensterbeschreibung TBrokenForm fehlt"); }
};

TBrokenForm* BrokenForm = nullptr;
std::optional<BoxWatcher> watcher;

bool applicationFails = false;

// Runs inside the construction of every application object.
void FailIfAsked() {
    if (applicationFails) throw std::bad_alloc();
}
Q_COREAPP_STARTUP_FUNCTION(FailIfAsked)

}  // namespace

int main(int argc, char* argv[]) {
    applicationFails = argc > 1 && std::string_view(argv[1]) == "application";
    const int exitCode = RunApplication(argv[0], [] {
        watcher.emplace();
        watcher->Expect();
        Application->CreateForm(BrokenForm);
    });
    for (const BoxWatcher::Box& box : watcher ? watcher->boxes : QList<BoxWatcher::Box>())
        std::printf("%s\n%s\n", qPrintable(box.caption), box.text.toUtf8().constData());
    return exitCode;
}
