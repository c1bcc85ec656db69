// The entry point of the Eyring analysis window.
#include "AnalyseForm.h"
#include "AnalyseIcon.h"

#include <analysis/OutputFile.h>
#include <ui/Application.h>
#include <ui/Startup.h>

using ui::Application, ui::RunApplication;

int main(int, char* argv[]) {
    analysis::TakeFileSizeLimitsAsFailures();
    return RunApplication(argv[0], [] {
        static analyse::AnalyseForm* form = nullptr;
        Application->setWindowIcon(analyse::AnalyseIcon());
        Application->SetBoxCaption(analyse::AnalyseForm::Title);
        Application->CreateForm(form);
    });
}
