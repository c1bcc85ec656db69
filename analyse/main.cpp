// The entry point of the Eyring analysis window.
#include "AnalyseForm.h"
#include "AnalyseIcon.h"

#include <ui/Application.h>
#include <ui/Startup.h>

using ui::Application, ui::RunApplication;

int main(int, char* argv[]) {
    return RunApplication(argv[0], [] {
        static AnalyseForm* form = nullptr;
        Application->setWindowIcon(AnalyseIcon());
        Application->SetBoxCaption(AnalyseForm::Title);
        Application->CreateForm(form);
    });
}
