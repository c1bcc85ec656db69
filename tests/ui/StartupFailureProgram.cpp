// A test build of the program whose main window cannot be built, as if its
// window description were missing. It answers the box that reports this and
// prints the box's caption and text.
#include "Application.h"
#include "BoxWatcher.h"
#include "Form.h"
#include "Startup.h"

#include <numtext/Faults.h>

#include <cstdio>
#include <optional>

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

}  // namespace

int main(int, char* argv[]) {
    const int exitCode = RunApplication(argv[0], [] {
        watcher.emplace();
        watcher->Expect();
        Application->CreateForm(BrokenForm);
    });
    for (const BoxWatcher::Box& box : watcher->boxes)
        std::printf("%s\n%s\n", qPrintable(box.caption), box.text.toUtf8().constData());
    return exitCode;
}
