// The German texts of fitted values, for the plot's legend, result views,
// reports and every front end; numbers with the given decimal separator.
//
// An estimate with a standard error shows the error to two significant digits
// and the value to the same decimal place; without one (n = p, or an exact fit
// whose error is 0) the value has three decimals:
//   ShortText(70, ',') → "70"   ShortText(8.31446261815324, ',') → "8,314462618" (10 digits)
//   DecimalText(-0.0004, 3, ',') → "0,000" (never "-0,000")
//   EstimateText({120.2664, 0.1532}, ',')  → "120,27 ± 0,15"
//   EstimateText({7.196, 1.081}, ',')      → "7,2 ± 1,1"
//   EstimateText({-50.00001, none}, '.')   → "-50.000"
//   IntervalText({119.91, 120.62}, 2, ',') → "119,91 bis 120,62"
//   ParameterText(fit, 0, ',') → "ΔH‡ = 120,27 ± 0,15 kJ/mol"
//   FitLegend(fit, ',') → "Relativ: ΔH‡ = 120,27 ± 0,15 kJ/mol, ΔS‡ = 11,33 ± 0,45 J/(mol·K)"
//   GibbsText(fit, ',') → "ΔG‡ bei 70 °C = 116,38 ± 0,01 kJ/mol"
//   CorrelationText(0.99981, ',') → "0,9998"   CorrelationText(none, ',') → "–"
//   PValueText(0.0004, ',') → "< 0,001"   PValueText(0.2371, ',') → "0,237"
//
// The notes are empty where nothing needs saying.
#pragma once

#include <analysis/Fit.h>
#include <analysis/Units.h>

#include <optional>
#include <string>

namespace analysis {

// The decimal places EstimateText gives `estimate`: 3 without an error, else
// those that show the error to two significant digits (never below 0, at most 15).
int EstimateDecimals(const Estimate& estimate);

// `value` with `decimals` places, correctly rounded, and `separator` as the decimal point.
std::string DecimalText(double value, int decimals, char separator);
// `value` in at most 10 significant digits, trailing zeros dropped ("1e-05" when small).
std::string ShortText(double value, char separator);

std::string EstimateText(const Estimate& estimate, char separator);
std::string IntervalText(const Interval& interval, int decimals, char separator);
std::string CorrelationText(std::optional<double> correlation, char separator);
std::string PValueText(double p, char separator);
// "p = 0,237", "p < 0,001".
std::string PText(double p, char separator);

// "ΔH‡ = 120,27 ± 0,15 kJ/mol": symbol, estimate and unit of parameter `index`.
std::string ParameterText(const FitResult& fit, int index, char separator);
// The unit of parameter `index`, as every front end states it beside the
// value; ln A, which has none, names A's, the unit the fits take k of
// `order` in (ln A is always for A in it, as every other parameter refers to
// seconds and mol/L):
//   ParameterUnitText(Method::Eyring, 0, 2)    → "kJ/mol"
//   ParameterUnitText(Method::Arrhenius, 1, 1) → "A in 1/s"
std::string ParameterUnitText(Method method, int index, int order);
// A parameter's column title, its unit named:
//   ParameterTitle(Method::Eyring, 1, 2)    → "ΔS‡ (J/(mol·K))"
//   ParameterTitle(Method::Arrhenius, 1, 1) → "ln A (A in 1/s)"
std::string ParameterTitle(Method method, int index, int order);

// The title of a method's residual column, in the k unit read where the
// residuals have k's unit (ResidualInUnit gives them so):
//   "relative (k - k_fit)/k", "nonlinear k - k_fit in 1/min"
std::string ResidualTitle(Method method, const RateUnit& read);
// What a fit's residuals are in as fitted: InfoOf(method).residualUnit, and
// nonlinear's k in the unit the fits take k of `order` in: "L/(mol·s)".
std::string ResidualUnitText(Method method, int order);
// Residual `index` of `fit` as its title states it: nonlinear's in the k unit read.
double ResidualInUnit(const FitResult& fit, std::size_t index, const RateUnit& read);
// The title of the chosen method's residuals where it is the only one shown
// (the copied results): "Residuum (k - k_fit)/k", "Residuum k - k_fit in 1/s".
std::string ResidualColumnTitle(Method method, int order);

// The method's German name and every parameter.
std::string FitLegend(const FitResult& fit, char separator);

// "ΔG‡ bei 70 °C", and with its estimate "ΔG‡ bei 70 °C = 116,38 ± 0,01 kJ/mol";
// the temperature in `unit`: "ΔG‡ bei 343,15 K".
std::string GibbsTitle(double celsius, char separator, TemperatureUnit unit = TemperatureUnit::Celsius);
std::string GibbsText(const FitResult& fit, char separator);

// "ln(k/T) gegen 1/T" or, weighted by uncertainties, "ln(k/T) gegen 1/T, Gewichte 1/u(ln(k/T))²".
std::string_view DescriptionOf(const FitResult& fit);

// gibbs: "R² von Gibbs gilt für R·T·ln(k/T) gegen T und ist mit dem der anderen
// Verfahren nicht vergleichbar".
std::optional<std::string> R2Note(Method method);

// "ΔG‡ bei 25 °C liegt außerhalb des Messbereichs 50 bis 90 °C: extrapoliert".
std::optional<std::string> GibbsRangeNote(const FitResult& fit, char separator);

// Weighted fits with n > p: "χ² = 7,43 für 7 Freiheitsgrade, χ²/(n − p) = 1,06, p = 0,385".
std::optional<std::string> ChiSquareText(const FitResult& fit, char separator);
// When χ²/(n − p) is beyond chance (p < 0.05 or p > 0.95): what it says of the
// uncertainties, "… die Unsicherheiten sind wohl zu klein angegeben".
std::optional<std::string> ChiSquareNote(const FitResult& fit, char separator);

// heat-capacity: whether the data support the curvature, by the F test
// (p < 0.05) with the AICc beside it, as a sentence for a report.
std::optional<std::string> CurvatureSentence(const FitResult& fit, char separator);

}  // namespace analysis
