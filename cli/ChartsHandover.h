// ardelvik-cli links no Qt, so that rate, table and batch start in a few
// milliseconds; a command that needs the chart library (fit --plot, --report) runs in
// ardelvik-cli-charts, the same program with it, found beside ardelvik-cli (the
// build folder) or where it is installed (../libexec/ardelvik/ from ardelvik-cli).
#pragma once

#include <string>
#include <vector>

namespace cli {

// Replaces this process by ardelvik-cli-charts with the same arguments and the
// same standard input, output and error; returns only by throwing
// numtext::Exception when that cannot be started.
[[noreturn]] void RunChartsProgramInstead(const std::vector<std::string>& arguments);

}  // namespace cli
