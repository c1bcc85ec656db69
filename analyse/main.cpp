// The entry point of the Eyring analysis window:
//   ardelvik-analyse [FILE]    opens FILE once the window is shown
#include "AnalyseForm.h"
#include "AnalyseIcon.h"

#include <analysis/OutputFile.h>
#include <ui/Application.h>
#include <ui/Startup.h>

#include <QStringList>

using ui::Application, ui::RunApplication;

namespace {

QStringList arguments;  // the program's, after its name

}  // namespace

int main(int argc, char* argv[]) {
    analysis::TakeFileSizeLimitsAsFailures();
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return RunApplication(argv[0], [] {
        static analyse::AnalyseForm* form = nullptr;
        Application->setWindowIcon(analyse::AnalyseIcon());
        Application->SetBoxCaption(analyse::AnalyseForm::Title);
        Application->CreateForm(form);
        form->OpenOnStart(arguments);
    });
}
