// The program's entry point.
#include "Application.h"
#include "Unit1.h"

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

int main(int, char* argv[]) {
    numtext::ResetFloatUnit();  // before any arithmetic, the locale and any window
    numtext::ReadDecimalSeparator();
    TApplication application(argv[0]);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
