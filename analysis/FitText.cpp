#include <analysis/FitText.h>

#include <analysis/DoubleText.h>
#include <analysis/Units.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace analysis {
namespace {

bool HasError(const Estimate& estimate) {
    return estimate.se && *estimate.se > 0 && std::isfinite(*estimate.se);
}

std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// `magnitude` ≥ 0 with `decimals` places, rounded half away from zero on its
// exact value, as Qt's QString::number(…, 'f', …) does: the exact expansion of
// a double ends within 1074 places.
std::string HalfAwayFixed(double magnitude, int decimals) {
    std::string digits = FixedText(magnitude, 1100);
    const std::size_t point = digits.find('.');
    const bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    digits.resize(decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point);
    if (!up) return digits;
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return '1' + digits;
}

// Appended, not " " + std::string: GCC 12 warns falsely of overlapping copies there (its bug 105329).
std::string UnitSuffix(std::string_view unit) { return unit.empty() ? std::string() : std::string(" ").append(unit); }

// What a method's residuals are: "(k - k_fit)/k"; nonlinear's, in k, name the unit.
std::string ResidualQuantity(Method method, int order) {
    if (method == Method::Nonlinear) return "k - k_fit in " + std::string(FittedRateUnitName(order));
    return std::string(InfoOf(method).residualUnit);
}

}  // namespace

int EstimateDecimals(const Estimate& estimate) {
    if (!HasError(estimate)) return 3;
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(*estimate.se))), 0, 15);
}

std::string DecimalText(double value, int decimals, char separator) {
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0,00"
    // Appended, not "-" + std::string, for GCC 12's false warning (see UnitSuffix).
    std::string sign = std::signbit(value) && value != 0 ? "-" : "";
    return WithSeparator(sign.append(HalfAwayFixed(std::abs(value), decimals)), separator);
}

std::string ShortText(double value, char separator) {
    return WithSeparator(GeneralText(value, 10), separator);
}

std::string EstimateText(const Estimate& estimate, char separator) {
    const int decimals = EstimateDecimals(estimate);
    std::string text = DecimalText(estimate.value, decimals, separator);
    if (HasError(estimate)) text += " ± " + DecimalText(*estimate.se, decimals, separator);
    return text;
}

std::string IntervalText(const Interval& interval, int decimals, char separator) {
    return DecimalText(interval.low, decimals, separator) + " bis " + DecimalText(interval.high, decimals, separator);
}

std::string CorrelationText(std::optional<double> correlation, char separator) {
    return correlation ? DecimalText(*correlation, 4, separator) : "–";
}

std::string PValueText(double p, char separator) {
    return p < 0.001 ? "< " + DecimalText(0.001, 3, separator) : DecimalText(p, 3, separator);
}

std::string PText(double p, char separator) {
    return p < 0.001 ? "p " + PValueText(p, separator) : "p = " + PValueText(p, separator);
}

std::string ParameterText(const FitResult& fit, int index, char separator) {
    const ParameterInfo& parameter = InfoOf(fit.method).parameters[static_cast<std::size_t>(index)];
    return std::string(parameter.symbol) + " = " + EstimateText(fit.parameters[static_cast<std::size_t>(index)], separator) +
           UnitSuffix(parameter.displayUnit);
}

std::string ParameterUnitText(Method method, int index, int order) {
    const ParameterInfo& parameter = InfoOf(method).parameters[static_cast<std::size_t>(index)];
    if (parameter.displayUnit.empty()) return "A in " + std::string(FittedRateUnitName(order));
    return std::string(parameter.displayUnit);
}

std::string ParameterTitle(Method method, int index, int order) {
    return std::string(InfoOf(method).parameters[static_cast<std::size_t>(index)].symbol) + " (" +
           ParameterUnitText(method, index, order) + ")";
}

std::string ResidualTitle(Method method, const RateUnit& read) {
    const std::string name(MethodName(method));
    if (method == Method::Nonlinear) return name + " k - k_fit in " + read.name;
    return name + " " + std::string(InfoOf(method).residualUnit);
}

std::string ResidualColumnTitle(Method method, int order) { return "Residuum " + ResidualQuantity(method, order); }

std::string ResidualUnitText(Method method, int order) {
    return std::string(method == Method::Nonlinear ? FittedRateUnitName(order) : InfoOf(method).residualUnit);
}

double ResidualInUnit(const FitResult& fit, std::size_t index, const RateUnit& read) {
    const double residual = fit.residuals[index];
    return fit.method == Method::Nonlinear ? residual / read.factor : residual;
}

std::string FitLegend(const FitResult& fit, char separator) {
    std::string text = std::string(InfoOf(fit.method).displayName) + ": ";
    for (std::size_t i = 0; i < fit.parameters.size(); ++i)
        text += (i > 0 ? ", " : "") + ParameterText(fit, static_cast<int>(i), separator);
    return text;
}

std::string GibbsTitle(double celsius, char separator, TemperatureUnit unit) {
    return "ΔG‡ bei " + ShortText(FromCelsius(celsius, unit), separator) + " " + std::string(TemperatureUnitName(unit));
}

std::string GibbsText(const FitResult& fit, char separator) {
    return GibbsTitle(fit.dG.celsius, separator) + " = " + EstimateText(fit.dG.estimate, separator) + " kJ/mol";
}

std::string_view DescriptionOf(const FitResult& fit) {
    const MethodInfo& info = InfoOf(fit.method);
    return fit.weighted ? info.weightedDescription : info.description;
}

std::optional<std::string> R2Note(Method method) {
    if (method != Method::Gibbs) return std::nullopt;
    return "R² von " + std::string(InfoOf(method).displayName) + " gilt für " +
           std::string(InfoOf(method).description) + " und ist mit dem der anderen Verfahren nicht vergleichbar";
}

std::optional<std::string> GibbsRangeNote(const FitResult& fit, char separator) {
    if (fit.dG.celsius >= fit.measuredCelsius.low && fit.dG.celsius <= fit.measuredCelsius.high) return std::nullopt;
    return GibbsTitle(fit.dG.celsius, separator) + " liegt außerhalb des Messbereichs " +
           ShortText(fit.measuredCelsius.low, separator) + " bis " + ShortText(fit.measuredCelsius.high, separator) +
           " °C: extrapoliert";
}

std::optional<std::string> ChiSquareText(const FitResult& fit, char separator) {
    if (!fit.chiSquare) return std::nullopt;
    const ChiSquare& chi = *fit.chiSquare;
    return "χ² = " + DecimalText(chi.value, 2, separator) + " für " + std::to_string(chi.degreesOfFreedom) +
           (chi.degreesOfFreedom == 1 ? " Freiheitsgrad" : " Freiheitsgrade") +
           ", χ²/(n − p) = " + DecimalText(chi.reduced, 2, separator) + ", " + PText(chi.p, separator);
}

std::optional<std::string> ChiSquareNote(const FitResult& fit, char separator) {
    if (!fit.chiSquare || (fit.chiSquare->p >= 0.05 && fit.chiSquare->p <= 0.95)) return std::nullopt;
    const std::string reduced = "χ²/(n − p) = " + DecimalText(fit.chiSquare->reduced, 2, separator);
    if (fit.chiSquare->p < 0.05)
        return reduced + ": die Punkte streuen mehr, als ihre Unsicherheiten erlauben; die Unsicherheiten sind wohl "
                         "zu klein angegeben (oder das Modell passt nicht)";
    return reduced + ": die Punkte streuen weniger, als ihre Unsicherheiten erwarten lassen; die Unsicherheiten "
                     "sind wohl zu groß angegeben";
}

std::optional<std::string> CurvatureSentence(const FitResult& fit, char separator) {
    if (!fit.curvature) return std::nullopt;
    const CurvatureTest& test = *fit.curvature;
    const bool supported = test.p < 0.05;
    std::string text = std::string("Die Krümmung (") + ParameterText(fit, 2, separator) + ") ist durch die Daten " +
                       (supported ? "gestützt" : "nicht gestützt") + ": F = " + DecimalText(test.F, 2, separator) +
                       ", " + PText(test.p, separator) + " im F-Test gegen die Gerade mit denselben Gewichten";
    if (test.aicc && test.aiccStraight)
        text += "; AICc " + DecimalText(*test.aicc, 1, separator) + " gegen " +
                DecimalText(*test.aiccStraight, 1, separator) + " der Geraden";
    return text + (supported ? "" : "; die Gerade (ΔCp‡ = 0) genügt");
}

}  // namespace analysis
