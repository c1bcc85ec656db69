// ardelvik-cli table: one panel's compute over a temperature range, one row per
// temperature, as the window would show it for each.
//
// The options are rate's, with one temperature given as a range start:stop:step
// in °C (analysis/TemperatureRange.h). Output: a header line, then per temperature its text
// and the result, or the failure's message as the window's box shows it; exit
// code 1 when a row failed. A bad entry outside the range fails the whole table.
// The rows are computed on every core (--threads N), the output the same for
// any number of threads.
//
//   ardelvik-cli table --dH 80 --dS -50 --T 25:35:5    (under de_DE)
//     T (° C)\tk (L / mol s)
//     25\t1,466E-04
//     30\t2,545E-04
//     35\t4,318E-04
#pragma once

#include "Command.h"
#include "PanelEntries.h"

namespace cli {

class TableCommand final : public Command {
public:
    explicit TableCommand(CLI::App& program);
    int Run() override;

private:
    PanelEntries entries_;
    bool csv_ = false;
    unsigned threads_ = 1;
};

}  // namespace cli
