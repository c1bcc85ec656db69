// The units and named choices of a barrier computation, read from an option's
// text (the same texts in the command line, Python and the site).
//
// Energy (ΔG‡ and the energies of an Eckart barrier), per mole of reaction:
//   "kJ/mol" → 1000 J/mol   "kcal/mol" → 4184 J/mol (thermochemical calorie, exact)
//   "Hartree", "hartree", "Eh" → E_h·N_A = 2625.4996394799 kJ/mol (CODATA 2018)
//   EnergyUnitByText("eV") → empty
// Standard state ΔG‡ refers to:
//   "1M", "1mol/L", "1 mol/L" → Molar   "1atm", "1 atm" → Atmosphere   "1bar", "1 bar" → Bar
// Tunnelling: "none", "keine" → None   "wigner" → Wigner   "eckart" → Eckart
// Times (a half-life, the time to a conversion): a number and a unit, with or without a
// space between them: "1h", "30 min", "2,5 d", "90s"; s, min, h, d (= 86400 s).
//   ParseDuration("1h", ',') → 3600      ParseDuration("1,5", ',') → BarrierError(Time,
//   "'1,5' ist keine Zeit: eine Zahl und eine Einheit, s, min, h oder d, etwa 1h")
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace barrier {

enum class EnergyUnit { KilojoulePerMole, KilocaloriePerMole, Hartree };
std::optional<EnergyUnit> EnergyUnitByText(std::string_view text);
std::string_view EnergyUnitName(EnergyUnit unit) noexcept;  // "kJ/mol", "kcal/mol", "Hartree"
double JoulePerMole(EnergyUnit unit) noexcept;
inline constexpr std::string_view KnownEnergyUnits = "kJ/mol, kcal/mol, Hartree";

enum class StandardState { Molar, Atmosphere, Bar };
std::optional<StandardState> StandardStateByText(std::string_view text);
std::string_view StandardStateName(StandardState state) noexcept;  // "1 mol/L", "1 atm", "1 bar"
inline constexpr std::string_view KnownStandardStates = "1M, 1atm, 1bar";

enum class TunnellingModel { None, Wigner, Eckart };
std::optional<TunnellingModel> TunnellingModelByText(std::string_view text);
std::string_view TunnellingModelName(TunnellingModel model) noexcept;  // "none", "wigner", "eckart"
inline constexpr std::string_view KnownTunnellingModels = "none, wigner, eckart";

double ParseDuration(std::string_view text, char decimalSeparator);  // seconds

}  // namespace barrier
