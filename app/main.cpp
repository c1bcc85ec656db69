// The program's entry point.
#include "Application.h"
#include "Startup.h"
#include "Unit1.h"

int main(int, char* argv[]) {
    return RunApplication(argv[0], [] { Application->CreateForm(Form1); });
}
