// ardelvik-cli fit [FILE|-]: activation parameters fitted to measured rate
// constants (analysis/Fit.h), from columns T and k, optionally u(k), u(T) and
// "Im Fit", read as analysis/FitInput.h says: a header names the columns and
// their units; rows the header's "Im Fit" marks "nein" are left out and counted.
//
//   --method eyring|gibbs|nonlinear|relative|arrhenius|all   (all: side by side)
//   --at T             ΔG‡ at T °C (default: the middle of the data's range)
//   --T-unit C|K       T's unit for a file whose header names none (default °C)
//   --k-unit UNIT      k's likewise ("1/min", "M^-1 s^-1", …; default L/(mol·s))
//   --T0 T             heat-capacity's reference temperature in °C (default: the middle)
//   --monte-carlo N    N resamplings within the uncertainties; --seed S makes them repeatable
//   --constants ardelvik|codata2018
//   --format text|tsv|json, --csv (tsv with ';', or ',' where "." is the separator)
//   --plot FILE.svg|FILE.png   the Eyring plot of the method (of eyring for all)
//   --report FILE.pdf|-       the PDF report of the method (of eyring for all); "-": on standard output
//                              in the results' place. Both files are checked before anything is read.
//
// The command's options are read here; what it runs is FitRun.h. The output
// needs no Qt; --plot and --report do (the chart library), and only they make
// the program hand the fit over to ardelvik-cli-charts.
#pragma once

#include "Command.h"
#include "FitRequest.h"

#include <cstdint>
#include <string>

namespace cli {

class FitCommand final : public Command {
public:
    // `writeFiles` null: the program has no charts (see Program.h).
    FitCommand(CLI::App& program, FitFileWriter writeFiles);
    bool NeedsCharts() const override { return !plot_.empty() || !report_.empty(); }
    int Run() override;

private:
    std::string path_ = "-";
    std::string method_ = "all";
    std::string at_;
    std::string referenceCelsius_;
    int monteCarloSamples_ = 0;
    std::uint64_t seed_ = 1;
    std::string temperatureUnit_;
    std::string rateUnit_;
    std::string constants_ = "ardelvik";
    std::string format_ = "text";
    std::string plot_;
    std::string report_;
    bool csv_ = false;
    FitFileWriter writeFiles_;
};

}  // namespace cli
