// ardelvik-cli fit [FILE|-]: activation parameters fitted to measured rate
// constants (analysis/Fit.h), from two columns T (°C) and k (L/(mol·s)) read as
// analysis/FitInput.h says (a header line allowed).
//
//   --method eyring|gibbs|nonlinear|relative|arrhenius|all   (all: side by side)
//   --at T             ΔG‡ at T °C (default: the middle of the data's range)
//   --constants ardelvik|codata2018
//   --format text|tsv|json, --csv (tsv with ';', or ',' where "." is the separator)
//   --plot FILE.svg|FILE.png   the Eyring plot of the method (of eyring for all)
//
// A bad line fails the whole fit, its message naming the file, line and column:
//   "daten.csv: Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein."
#pragma once

#include "Command.h"

#include <string>

namespace cli {

class FitCommand final : public Command {
public:
    explicit FitCommand(CLI::App& program);
    int Run() override;

private:
    std::string path_ = "-";
    std::string method_ = "all";
    std::string at_;
    std::string constants_ = "ardelvik";
    std::string format_ = "text";
    std::string plot_;
    bool csv_ = false;
};

}  // namespace cli
