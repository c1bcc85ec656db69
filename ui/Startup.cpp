#include "Startup.h"

#include "Application.h"

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include <fontconfig/fontconfig.h>

namespace {

// Loads the font configuration the way the font library would on first use
// (the same files, the user's included), but without also parsing the
// templates that are installed and not enabled: those serve only the listing
// tools and are a third of the parsing, on the path to the first window.
// When anything is amiss the library is left to set itself up as usual.
void LoadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    FcStrList* cacheDirs = nullptr;
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && (cacheDirs = FcConfigGetCacheDirs(config))
        && FcStrListNext(cacheDirs) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);  // takes its own reference
    if (cacheDirs) FcStrListDone(cacheDirs);
    FcConfigDestroy(config);
}

}  // namespace

int RunApplication(char* argv0, void (*createForms)()) {
    numtext::ResetFloatUnit();  // before any arithmetic, the locale and any window
    numtext::ReadDecimalSeparator();
    LoadFontConfiguration();
    TApplication application(argv0);
    try {
        createForms();
        Application->Run();
    } catch (...) {
        return Application->ReportFatalException();
    }
    return 0;
}
