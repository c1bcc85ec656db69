// The units a measurement table is typed in, as every front end offers and
// names them; the fit works in °C, seconds and mol/L whatever they are
// (Units.h converts).
//
//   RateUnitChoices() → 1/s, 1/min, 1/h, L/(mol·s), …, cm⁶/(molecule²·h): every
//                       order with each time unit, per mole and per molecule
//   ColumnTitle(Column::RateUncertainty, {K, 1/min, relative}) → "u(k) in %"
//   ColumnTitle(Column::RateUncertainty, {K, 1/min, absolute}) → "u(k)" (in k's unit, beside it)
//   ColumnTitle(Column::Temperature, {K, …}) → "T in K"
//   UnitsText({K, 1/min}) → "Einheiten: T in K, k in 1/min; gerechnet wird in 1/s"
//   UnitsText({°C, cm³/(molecule·s)})
//       → "Einheiten: T in °C, k in cm³/(molecule·s); gerechnet wird in L/(mol·s)\n"
//         "Standardzustand: 1 mol/L"
//   GibbsTemperatureTitle({K, …}) → "ΔG‡ bei T in K" (the ΔG‡ temperature is typed in T's unit)
#pragma once

#include <analysis/MeasurementRow.h>
#include <analysis/MeasurementText.h>
#include <analysis/Units.h>

#include <string>
#include <vector>

namespace analysis {

const std::vector<RateUnit>& RateUnitChoices();

// "T in °C", "k in L/(mol·s)", "u(k)" or "u(k) in %", "u(T) in K", "Im Fit".
std::string ColumnTitle(Column column, const MeasurementUnits& units);

// The units the table is typed in and those the results are in; for orders
// other than one the standard state they refer to.
std::string UnitsText(const MeasurementUnits& units);

std::string GibbsTemperatureTitle(const MeasurementUnits& units);

}  // namespace analysis
