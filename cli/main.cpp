// The entry point of ardelvik-cli, and with ARDELVIK_CLI_CHARTS of
// ardelvik-cli-charts, the same program with the chart library (fit).
#include "Program.h"

#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#ifdef ARDELVIK_CLI_CHARTS
#include "FitRun.h"
constexpr cli::FitRunner RunFit = cli::RunFit;
#else
constexpr cli::FitRunner RunFit = nullptr;
#endif

int main(int argc, char* argv[]) {
    numtext::ResetFloatUnit();  // before any arithmetic, as the window starts
    numtext::ReadDecimalSeparator();
    return cli::RunProgram(std::vector<std::string>(argv + 1, argv + argc), RunFit);
}
