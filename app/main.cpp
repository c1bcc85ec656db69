// The program's entry point.
#include <ui/Application.h>
#include <ui/Startup.h>
#include <ui/Unit1.h>

int main(int, char* argv[]) {
    return ui::RunApplication(argv[0], [] { ui::Application->CreateForm(ui::Form1); });
}
