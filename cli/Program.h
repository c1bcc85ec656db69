// The program ardelvik-cli: its command line, its commands and its exit codes.
//
//   0  done
//   1  a computation failed: its message, as the window's box shows it, went to
//      standard error (rate, fit, a bad entry of table) or into its row (batch,
//      the rows of table); for fit also: some method admitted no fit (FitRun.h)
//   2  a usage error: a German message and a pointer to --help on standard error
#pragma once

#include "FitCommand.h"
#include "TracesCommand.h"

#include <string>
#include <vector>

namespace cli {

// Runs the program on its arguments (without the program's name). `writeFitFiles`
// writes fit's plot and PDF report, `writeTracesFiles` those of traces;
// ardelvik-cli has neither and hands a command that asks for them over to
// ardelvik-cli-charts (ChartsHandover.h), the same program with them.
int RunProgram(std::vector<std::string> arguments, FitFileWriter writeFitFiles, TracesFileWriter writeTracesFiles);

}  // namespace cli
