// The entry point of ardelvik-cli.
#include "Program.h"

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

int main(int argc, char* argv[]) {
    numtext::ResetFloatUnit();  // before any arithmetic, as the window starts
    numtext::ReadDecimalSeparator();
    return cli::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
