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
//
// The output is traces/TraceText.h's. A trace that cannot be fitted keeps its place
// with its message, which standard error shows too, and the exit code is 1.
#pragma once

#include "Command.h"

#include <string>
#include <vector>

namespace cli {

class TracesCommand final : public Command {
public:
    explicit TracesCommand(CLI::App& program);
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
};

}  // namespace cli
