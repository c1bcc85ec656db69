// A barrier computation from the texts of its entries, as the command line and
// the site take them: each number read by the window's entry grammar with the
// given decimal separator, each unit and name by Units.h, then computed for
// each temperature asked.
//
// Exactly one of barrier (ΔG‡), rate (k), halfLife or time (a time to
// `conversion`, a fraction such as 0,9) is given. temperature is one value or a
// range start:stop:step (analysis/TemperatureRange.h), in temperatureUnit ("C"
// or "K"). frequency is the imaginary frequency in cm⁻¹, written as a
// quantum-chemistry program prints it or with the imaginary unit: "986,79",
// "-986,79" and "986,79i" are one frequency, each optionally with "cm⁻¹", "cm-1",
// "cm^-1" or "/cm" after it; anything else is refused with the forms it takes. energies are reactants, transition
// state and products in energiesUnit (empty: energyUnit). radii (Å, two) ask for
// the diffusion limit, with reactionDistance (Å, empty: their sum) and viscosity
// in viscosityUnit ("mPa·s", "mPas", "cP" or "Pa·s"), or "water"/"Wasser" for
// water's at T (Diffusion.h).
//
//   {.barrier = "17,26", .energyUnit = "kcal/mol", .temperature = "25"} → one BarrierRate,
//   k = 1,385 /s
//
// Failures: BarrierError for the quantity concerned, its message naming what was
// typed (numbers in it with the program's separator, numtext::DecimalSeparator()): "'abc' ist kein gültiger Gleitkommawert", "'J/mol' kennt das Programm
// nicht; möglich: kJ/mol, kcal/mol, Hartree", "Genau eine Angabe von ΔG‡, k,
// Halbwertszeit oder Zeit bis zum Umsatz", and those of Barrier.h; a failure of
// the k a half-life or time gives (Rate in Barrier.h) concerns the Time.
#pragma once

#include <barrier/Barrier.h>

#include <optional>
#include <string>
#include <vector>

namespace barrier {

struct BarrierEntries {
    std::optional<std::string> barrier{}, rate{}, halfLife{}, time{};
    std::optional<std::string> conversion{};  // for time, a fraction (a half-life is 0.5)
    std::vector<std::string> concentrations{};  // [A]0 and optionally [B]0, mol/L
    std::string energyUnit = "kJ/mol";
    std::string temperature = "25";
    std::string temperatureUnit = "C";
    std::string molecularity = "1";
    std::string standardState = "1M";
    std::string degeneracy = "1";
    std::string tunnelling = "none";
    std::optional<std::string> frequency{};
    std::vector<std::string> energies{};
    std::string energiesUnit{};
    std::vector<std::string> radii{};
    std::optional<std::string> reactionDistance{}, viscosity{};
    std::string viscosityUnit = "mPa·s";
    std::string constants = "codata2018";
};

struct BarrierComputation {
    std::vector<BarrierRate> rates;  // one per temperature
    EnergyUnit energyUnit;
};

BarrierComputation ComputeEntries(const BarrierEntries& entries, char decimalSeparator);

}  // namespace barrier
