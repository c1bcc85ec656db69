// The entry point of ardelvik-cli, and with ARDELVIK_CLI_CHARTS of
// ardelvik-cli-charts, the same program with the chart library (fit's and
// traces' --plot and --report).
#include "Program.h"

#include <analysis/OutputFile.h>
#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#ifdef ARDELVIK_CLI_CHARTS
#include "FitFiles.h"
#include "TracesFiles.h"
constexpr cli::FitFileWriter WriteFitFiles = cli::WriteFitFiles;
constexpr cli::TracesFileWriter WriteTracesFiles = cli::WriteTracesFiles;
#else
constexpr cli::FitFileWriter WriteFitFiles = nullptr;
constexpr cli::TracesFileWriter WriteTracesFiles = nullptr;
#endif

int main(int argc, char* argv[]) {
    numtext::ResetFloatUnit();  // before any arithmetic, as the window starts
    analysis::TakeFileSizeLimitsAsFailures();
    numtext::ReadDecimalSeparator();
    return cli::RunProgram(std::vector<std::string>(argv + 1, argv + argc), WriteFitFiles, WriteTracesFiles);
}
