// The texts of fitted values as QString, for the plot, the window and the
// programs built on Qt: each is analysis/FitText.h's text (see there for how
// numbers are rounded), numbers with the given decimal separator.
//   EstimateText({120.2664, 0.1532}, ',')  → "120,27 ± 0,15"
//   ParameterSymbol(Method::Arrhenius, 1)  → "ln A"
//   ParameterUnit(Method::Eyring, 1)       → "J/(mol·K)"   (Arrhenius, 1) → ""
//   FitLegend(fit, ',') → "Relativ: ΔH‡ = 120,27 ± 0,15 kJ/mol, ΔS‡ = 11,33 ± 0,45 J/(mol·K)"
#pragma once

#include <analysis/Fit.h>

#include <QString>

#include <string_view>

namespace chart {

QString Utf8Text(std::string_view text);

QString DecimalText(double value, int decimals, char separator);
QString ShortText(double value, char separator);
QString EstimateText(const analysis::Estimate& estimate, char separator);
QString IntervalText(const analysis::Interval& interval, int decimals, char separator);

// The German symbol and unit of a method's parameter `index`.
QString ParameterSymbol(analysis::Method method, int index);
QString ParameterUnit(analysis::Method method, int index);

QString ParameterText(const analysis::FitResult& fit, int index, char separator);
QString FitLegend(const analysis::FitResult& fit, char separator);

}  // namespace chart
