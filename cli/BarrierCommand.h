// ardelvik-cli barrier: a rate constant from a computed barrier ΔG‡, or the
// barrier behind a rate constant, a half-life or the time to a conversion, with
// the standard state, the degeneracy, tunnelling and the diffusion limit each
// itemised (barrier/Barrier.h, barrier/BarrierText.h).
//
//   ardelvik-cli barrier --dG 17,26 --dG-unit kcal/mol --T 25 --molecularity 2
//       --standard-state 1atm --sigma 3 --tunnel eckart --frequency 986,79
//       --energies 0 3,3 -13,1 --energy-unit kcal/mol --radii 2,59 2,71 --viscosity 0,891
//   ardelvik-cli barrier --half-life 1h --T 25         (ΔG‡ for t½ = 1 h)
//   ardelvik-cli barrier --dG 80 --T 0:100:10 --tunnel wigner --frequency 1200 --format tsv
//   --format text|tsv|json, --csv; --constants codata2018|ardelvik (default codata2018)
//
// A bad entry names its option: "--viscosity: Die Viskosität muss über 0 liegen,
// nicht -0,5 mPa·s." on standard error, exit code 1; a usage error exits with 2.
#pragma once

#include "Command.h"

#include <barrier/BarrierEntries.h>

#include <string>

namespace cli {

class BarrierCommand final : public Command {
public:
    explicit BarrierCommand(CLI::App& program);
    int Run() override;

private:
    std::string barrier_, rate_, halfLife_, time_, conversion_, frequency_, reactionDistance_, viscosity_;
    barrier::BarrierEntries entries_;
    std::string format_ = "text";
    bool csv_ = false;
};

}  // namespace cli
