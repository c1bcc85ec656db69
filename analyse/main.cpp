// The entry point of the Eyring analysis window.
#include "AnalyseForm.h"
#include "AnalyseIcon.h"

#include <Application.h>
#include <Startup.h>

int main(int, char* argv[]) {
    return RunApplication(argv[0], [] {
        static AnalyseForm* form = nullptr;
        Application->setWindowIcon(AnalyseIcon());
        Application->SetBoxCaption(AnalyseForm::Title);
        Application->CreateForm(form);
    });
}
