// The units the measurement table's numbers are typed in, as the window offers
// them and names them; the fit works in °C, seconds and mol/L whatever they are
// (analysis/Units.h converts, as for `ardelvik-cli fit`).
//
//   RateUnitChoices() → 1/s, 1/min, 1/h, L/(mol·s), …, cm⁶/(molecule²·h): every
//                       order with each time unit, per mole and per molecule
//   ColumnTitle(RateUncertainty, {K, 1/min, relative}) → "u(k) in %"
//   ColumnTitle(RateUncertainty, {K, 1/min, absolute}) → "u(k) in 1/min"
#pragma once

#include <analysis/MeasurementText.h>
#include <analysis/Units.h>

#include <QString>

#include <vector>

namespace analyse {

// The columns of the table whose cells carry a unit.
enum class UnitColumn { Temperature, Rate, RateUncertainty, TemperatureUncertainty };

const std::vector<analysis::RateUnit>& RateUnitChoices();

bool SameUnits(const analysis::WrittenUnits& a, const analysis::WrittenUnits& b);

// "T in °C", "k in L/(mol·s)", "u(k)" (in k's unit) or "u(k) in %", "u(T) in K".
QString ColumnTitle(UnitColumn column, const analysis::WrittenUnits& units);

}  // namespace analyse
