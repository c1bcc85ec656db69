// ardelvik-cli traces FILE...: kinetic traces (signal against time) fitted to
// k, and on to ΔH‡ and ΔS‡ (traces/TraceAnalysis.h), from tables read as
// traces/TraceTable.h says: long (t, signal, T, optionally run and
// concentration) or wide (a time column and one column per trace headed by its
// T), one or several files.
//
//   --model exp1|exp2|second-order|initial-rate   (default exp1)
//   --time-unit s|ms|µs|min|h   for a time column whose header names none
//   --dead-time T       points before T seconds are left out
//   --fraction F        initial-rate's first part of each trace (default 0,1)
//   --y-inf Y, --y0 Y   exp1's and second-order's end or start value given
//   --global            also the global fit of all traces; --heat-capacity adds ΔCp‡
//   --constants ardelvik|codata2018
//   --format text|tsv|json, --csv
//   --plot FILE.png|FILE.svg   every trace with its fit and residuals, in a grid
//   --report FILE.pdf|-        the PDF report (chart/TraceReportPdf.h); "-": on
//                              standard output in the results' place
// Both files are checked before anything is read, as fit's are; only they make
// the program hand the command over to ardelvik-cli-charts (ChartsHandover.h).
//
// The output is traces/TraceText.h's. A trace that cannot be fitted keeps its place
// with its message, which standard error shows too, and the exit code is 1.
#pragma once

#include "Command.h"

#include <traces/TraceAnalysis.h>
#include <traces/TraceTable.h>

#include <string>
#include <vector>

namespace cli {

// The files asked for, and what they must never be written over.
struct TracesFiles {
    std::vector<std::string> inputs;  // as given, "-" for standard input
    std::string source;               // the inputs' names for the report
    std::string plot;
    std::string report;
};

// Writes them (TracesFiles.h); null where the program has no charts.
using TracesFileWriter = void (*)(const TracesFiles& files, const traces::TraceTable& table,
                                  const traces::TraceAnalysis& analysis);

class TracesCommand final : public Command {
public:
    TracesCommand(CLI::App& program, TracesFileWriter writeFiles);
    bool NeedsCharts() const override { return !plot_.empty() || !report_.empty(); }
    int Run() override;

private:
    std::vector<std::string> paths_;
    std::string model_ = "exp1";
    std::string timeUnit_;
    std::string deadTime_;
    std::string fraction_;
    std::string yInfinity_;
    std::string yStart_;
    bool global_ = false;
    bool heatCapacity_ = false;
    std::string constants_ = "ardelvik";
    std::string format_ = "text";
    bool csv_ = false;
    std::string plot_;
    std::string report_;
    TracesFileWriter writeFiles_;
};

}  // namespace cli
