// ardelvik-cli rate: one panel's compute, as "Rechnen" runs it in the window.
//
//   ardelvik-cli rate --dH 80 --dS -50 --T 25             → 1,466E-04 (under de_DE)
//   ardelvik-cli rate --k1 1,466E-4 --T1 25 --dS -50 --T2 35  → 4,318E-04
//   ardelvik-cli rate --dH abc --dS -50 --T 25
//       → standard error: 'abc' ist kein gültiger Gleitkommawert.   exit code 1
#pragma once

#include "Command.h"
#include "PanelEntries.h"

namespace cli {

class RateCommand final : public Command {
public:
    explicit RateCommand(CLI::App& program);
    int Run() override;

private:
    PanelEntries entries_;
};

}  // namespace cli
