// ardelvik-cli fit [FILE|-]: activation parameters fitted to measured rate
// constants (analysis/Fit.h), from columns T and k, optionally u(k), u(T) and
// "Im Fit", read as analysis/FitInput.h says: a header names the columns and
// their units; rows the header's "Im Fit" marks "nein" are left out and counted.
//
//   --method eyring|gibbs|nonlinear|relative|arrhenius|all   (all: side by side)
//   --at T             ΔG‡ at T °C (default: the middle of the data's range)
//   --T-unit C|K       T's unit for a file whose header names none (default °C)
//   --k-unit UNIT      k's likewise ("1/min", "M^-1 s^-1", …; default L/(mol·s))
//   --constants ardelvik|codata2018
//   --format text|tsv|json, --csv (tsv with ';', or ',' where "." is the separator)
//   --plot FILE.svg|FILE.png   the Eyring plot of the method (of eyring for all)
//
// The command's options are read here; what it runs (FitRun.h) needs the chart
// library and so Qt, which the rest of the program does without.
#pragma once

#include "Command.h"

#include <analysis/Fit.h>
#include <analysis/Units.h>

#include <optional>
#include <string>

namespace cli {

enum class FitFormat { Text, Columns, Json };

struct FitRequest {
    std::string path;                       // "-": standard input
    std::optional<analysis::Method> method;  // empty: all
    std::optional<std::string> at;           // the --at text, read as a field
    std::optional<analysis::TemperatureUnit> temperatureUnit;  // --T-unit
    std::optional<analysis::RateUnit> rateUnit;                // --k-unit
    const analysis::Constants* constants;
    FitFormat format;
    bool csv;          // the columns separated for spreadsheets (analysis/MeasurementText.h)
    std::string plot;  // "": no plot
};

// Runs a fit; its exit code. Throws UsageError, numtext::Exception.
using FitRunner = int (*)(const FitRequest& request);

class FitCommand final : public Command {
public:
    // `runFit` null: the program has no charts (see Program.h).
    FitCommand(CLI::App& program, FitRunner runFit);
    bool NeedsCharts() const override { return true; }
    int Run() override;

private:
    std::string path_ = "-";
    std::string method_ = "all";
    std::string at_;
    std::string temperatureUnit_;
    std::string rateUnit_;
    std::string constants_ = "ardelvik";
    std::string format_ = "text";
    std::string plot_;
    bool csv_ = false;
    FitRunner runFit_;
};

}  // namespace cli
