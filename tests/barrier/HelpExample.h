// The example of `ardelvik-cli barrier --help` as entries, with the decimal
// separator they are typed with: every correction at once (1 atm, σ = 3, Eckart,
// the diffusion limit). The tests check it, the benchmark times it.
#pragma once

#include <barrier/BarrierEntries.h>

#include <string>

namespace barrier {

inline BarrierEntries HelpExample(char separator) {
    const auto number = [separator](std::string text) {
        for (char& c : text)
            if (c == ',') c = separator;
        return text;
    };
    return {.barrier = number("17,26"),
            .energyUnit = "kcal/mol",
            .temperature = "25",
            .molecularity = "2",
            .standardState = "1atm",
            .degeneracy = "3",
            .tunnelling = "eckart",
            .frequency = number("986,79"),
            .energies = {"0", number("3,3"), number("-13,1")},
            .radii = {number("2,59"), number("2,71")},
            .viscosity = number("0,891")};
}

}  // namespace barrier
