// The German texts of a barrier's rate constant, for every front end: the
// correction names, the notes on validity and precision, and the whole result as
// text (people), columns (spreadsheets) and JSON (scripts). Numbers with the
// given decimal separator; JSON's with ".".
//
// text, one temperature:
//   Konstanten: codata2018 (R = 8,314462618 J/(mol·K), ln(kB/h) = 23,75997781), exakt nach SI
//   T = 298,15 K (25 °C)
//   ΔG‡ = 17,26 kcal/mol, Standardzustand 1 atm, Molekularität 2
//   kB·T/h·e^(−ΔG‡/RT) = 1,385E+00 L/(mol·s)
//
//   Korrektur                          Faktor      ΔG‡ (kcal/mol)   k davor      k danach
//   Standardzustand 1 atm → 1 mol/L    24,47       -1,894           1,385E+00    3,390E+01
//   Entartung σ = 3                    3           -0,651           …
//   Tunneln (eckart, ν̃ = 986,79i cm⁻¹)  2,493       -0,541           …
//   Diffusionsgrenze (Collins–Kimball)  …                            (where asked)
//
//   k = 2,535E+02 L/(mol·s), Standardzustand 1 mol/L
//     = 4,210E-19 cm³/(Molekül·s)
//   κ = 2,493
//   T_c = 225,96 K
//   Hinweise                            (where there are some)
//   Eckart-Integral auf 1e-10 genau (Fehlerschranke 2,3e-13), in doppelter Genauigkeit
//   T = 200 K liegt unter der Übergangstemperatur T_c = 225,96 K: …
// text, several temperatures: the same header, then one row per T (T, k, κ and each
// factor), the notes of every T that has some.
// columns: a header row, then one row per temperature, every number in full.
// JSON: {"constants": "codata2018", "T": 298.15, "dG": 17.26, "energyUnit": "kcal/mol",
//   "standardState": "1 atm", "molecularity": 2, "k": 253.5, "kUnit": "L/(mol·s)",
//   "kStandardState": "1 mol/L", "kappa": 2.493, "crossoverT": 225.96 (or null),
//   "corrections": [{"name": "standardState", "factor": 24.47, "dG": -1.894,
//   "kBefore": …, "kAfter": …}, …], "notes": ["…"]}; for several temperatures
//   {"constants": "codata2018", "results": [that object without "constants", …]}.
// "dG" and each correction's "dG" are in the energy unit named.
#pragma once

#include <barrier/Barrier.h>

#include <span>
#include <string>
#include <vector>

namespace barrier {

// "Standardzustand 1 atm → 1 mol/L", "Entartung σ = 3", "Tunneln (eckart, ν̃ = 986,79i cm⁻¹)",
// "Diffusionsgrenze (Collins–Kimball, k_D = 7,423E+09 L/(mol·s))"; "Tunneln (keines)" without.
std::string CorrectionName(const Correction& correction, const BarrierRate& rate, char separator);
// "standardState", "degeneracy", "tunnelling", "diffusion"
std::string_view CorrectionId(CorrectionKind kind) noexcept;

// What the reader must know: the Eckart integral's accuracy, T below T_c, a Wigner
// factor above 2, water's viscosity taken at T, a step at its diffusion limit.
std::vector<std::string> Notes(const BarrierRate& rate, char separator);

// "codata2018 (R = 8,314462618 J/(mol·K), ln(kB/h) = 23,75997781), exakt nach SI"
std::string ConstantsText(const analysis::Constants& constants, char separator);

// The unit of k for molecularity m: "1/s", "L/(mol·s)", "L²/(mol²·s)".
std::string_view RateUnitName(int molecularity) noexcept;

std::string BarrierAsText(std::span<const BarrierRate> rates, EnergyUnit unit, char separator);
std::string BarrierAsColumns(std::span<const BarrierRate> rates, EnergyUnit unit, char separator, char columnSeparator);
std::string BarrierAsJson(std::span<const BarrierRate> rates, EnergyUnit unit);

}  // namespace barrier
