// The texts of fitted values, for the plot's legend and for result views and
// reports; numbers with the given decimal separator.
//
// An estimate with a standard error shows the error to two significant digits
// and the value to the same decimal place; without one (n = 2, or an exact fit
// whose error is 0) the value has three decimals:
//   ShortText(70, ',') → "70"   ShortText(8.31446261815324, ',') → "8,314462618" (10 digits)
//   EstimateText({120.2664, 0.1532}, ',')  → "120,27 ± 0,15"
//   EstimateText({7.196, 1.081}, ',')      → "7,2 ± 1,1"
//   EstimateText({-50.00001, none}, '.')   → "-50.000"
//   IntervalText({119.91, 120.62}, 2, ',') → "119,91 bis 120,62"
//   QuantityName(Method::Eyring, 0) → "ΔH‡"   (Eyring, 1) → "ΔS‡"
//   QuantityName(Method::Arrhenius, 0) → "Ea" (Arrhenius, 1) → "ln A"
//   QuantityUnit(Method::Eyring, 1) → "J/(mol·K)"   (Arrhenius, 1) → ""
//   ParameterText(fit, 0, ',') → "ΔH‡ = 120,27 ± 0,15 kJ/mol"
//   FitLegend(fit, ',') → "relative: ΔH‡ = 120,27 ± 0,15 kJ/mol, ΔS‡ = 11,33 ± 0,45 J/(mol·K)"
#pragma once

#include <analysis/Fit.h>

#include <QString>

namespace chart {

// The decimal places EstimateText gives `estimate`: 3 without an error, else
// those that show the error to two significant digits (never below 0).
int EstimateDecimals(const analysis::Estimate& estimate);

// `value` with `decimals` places and `separator` as the decimal point.
QString DecimalText(double value, int decimals, char separator);
// `value` in at most 10 significant digits, trailing zeros dropped.
QString ShortText(double value, char separator);

QString EstimateText(const analysis::Estimate& estimate, char separator);
QString IntervalText(const analysis::Interval& interval, int decimals, char separator);

QString QuantityName(analysis::Method method, int index);
QString QuantityUnit(analysis::Method method, int index);

QString ParameterText(const analysis::FitResult& fit, int index, char separator);
QString FitLegend(const analysis::FitResult& fit, char separator);

}  // namespace chart
