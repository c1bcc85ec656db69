// The physical constants a computation runs with, as a named set.
//
// Two sets exist; every output names the one it used by its Name:
//
//   name          R, J/(mol K)       ln(kB/h), kB/h in 1/(s K)
//   "ardelvik"    8.31441            23.759971         the window's (the default)
//   "codata2018"  8.31446261815324   23.759977810504218  R = NA·kB, kB = 1.380649e-23 J/K
//                                                        and h = 6.62607015e-34 J s, exact
//
// Temperatures are turned into kelvin by adding 273.15 in both sets. The window
// and its panel formulas (calc/) know the "ardelvik" set only, so a result that
// must agree with the window to the last digit uses that one.
//
//   ConstantsByName("codata2018") → &Codata2018
//   ConstantsByName("CODATA2018") → nullptr (names are exact)
#pragma once

#include <array>
#include <string_view>

namespace analysis {

struct Constants {
    std::string_view name;
    double gasConstant;            // R, J/(mol K)
    double lnBoltzmannOverPlanck;  // ln(kB/h)
};

inline constexpr double CelsiusOffset = 273.15;  // °C to K

inline constexpr Constants ArdelvikConstants{"ardelvik", 8.31441, 23.759971};
inline constexpr Constants Codata2018{"codata2018", 8.31446261815324, 23.759977810504218};

inline constexpr std::array<const Constants*, 2> AllConstants{&ArdelvikConstants, &Codata2018};

// The set of that exact name, or nullptr.
const Constants* ConstantsByName(std::string_view name) noexcept;

// The same, or InputError(0, 0, "'CODATA' gibt es nicht; möglich: ardelvik, codata2018").
const Constants& ConstantsNamed(std::string_view name);

}  // namespace analysis
