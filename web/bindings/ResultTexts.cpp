#include "ResultTexts.h"

#include <numtext/Faults.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace web {
namespace {

using analysis::Method;

bool HasError(const analysis::Estimate& estimate) {
    return estimate.se && *estimate.se > 0 && std::isfinite(*estimate.se);
}

int EstimateDecimals(const analysis::Estimate& estimate) {
    if (!HasError(estimate)) return 3;
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(*estimate.se))), 0, 15);
}

std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string DecimalText(double value, int decimals, char separator) {
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0,00"
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return WithSeparator(text, separator);
}

std::string IntervalText(const analysis::Interval& interval, int decimals, char separator) {
    return DecimalText(interval.low, decimals, separator) + " bis " + DecimalText(interval.high, decimals, separator);
}

std::string QuantityName(Method method, int index) {
    if (method == Method::Arrhenius) return index == 0 ? "Ea" : "ln A";
    return index == 0 ? "ΔH‡" : "ΔS‡";
}

std::string QuantityUnit(Method method, int index) {
    if (index == 0) return "kJ/mol";
    return method == Method::Arrhenius ? "" : "J/(mol·K)";
}

std::string ParameterText(const analysis::FitResult& fit, int index, char separator) {
    std::string text = QuantityName(fit.method, index) + " = " + EstimateText(fit.parameters[index], separator);
    const std::string unit = QuantityUnit(fit.method, index);
    return unit.empty() ? text : text + ' ' + unit;
}

const MethodFit& FitOf(const std::vector<MethodFit>& fits, Method method) {
    return *std::find_if(fits.begin(), fits.end(), [method](const MethodFit& fit) { return fit.method == method; });
}

std::string Name(Method method) { return std::string(analysis::MethodName(method)); }

std::string GibbsTitle(const analysis::FitResult& fit, char separator) {
    return "ΔG‡ bei " + ShortText(fit.dG.celsius, separator) + " °C";
}

std::string CorrelationText(const analysis::FitResult& fit, char separator) {
    return fit.correlation ? DecimalText(*fit.correlation, 4, separator) : "–";
}

std::string ConstantsText(const analysis::Constants& constants, char separator) {
    return std::string(constants.name) + ": R = " + ShortText(constants.gasConstant, separator)
           + " J/(mol·K), ln(kB/h) = " + ShortText(constants.lnBoltzmannOverPlanck, separator);
}

std::string ParameterLine(const analysis::FitResult& fit, int index, char separator) {
    std::string line = ParameterText(fit, index, separator);
    const analysis::Estimate& estimate = fit.parameters[index];
    if (estimate.ci95) line += "    95 %: " + IntervalText(*estimate.ci95, EstimateDecimals(estimate), separator);
    return line;
}

// The other pair of parameters, by the method that fits them.
std::string OtherParametersLine(const std::vector<MethodFit>& fits, Method method, char separator) {
    const Method other = method == Method::Arrhenius ? Method::Eyring : Method::Arrhenius;
    const MethodFit& fit = FitOf(fits, other);
    if (!fit.result) return {};
    return ParameterText(*fit.result, 0, separator) + ", " + ParameterText(*fit.result, 1, separator) + " ("
           + Name(other) + ')';
}

// Characters, not bytes: the texts hold Δ, ‡, ±, ² and ·, each one column wide.
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Join(const std::vector<std::string>& lines, const std::string& between) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? between : "") + lines[i];
    return text;
}

}  // namespace

std::vector<MethodFit> FitEachMethod(const std::vector<analysis::Point>& points, const analysis::FitOptions& options) {
    std::vector<MethodFit> fits;
    for (Method method : analysis::AllMethods) {
        MethodFit fit{method, std::nullopt, {}};
        try {
            fit.result = analysis::Fit(points, method, options);
        } catch (const numtext::Exception& failure) {  // data that admit no fit: said in the results
            fit.failure = failure.Message();
        }
        fits.push_back(std::move(fit));
    }
    return fits;
}

std::string EstimateText(const analysis::Estimate& estimate, char separator) {
    const int decimals = EstimateDecimals(estimate);
    std::string text = DecimalText(estimate.value, decimals, separator);
    if (HasError(estimate)) text += " ± " + DecimalText(*estimate.se, decimals, separator);
    return text;
}

std::string ShortText(double value, char separator) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return WithSeparator(text, separator);
}

std::string FitLegend(const analysis::FitResult& fit, char separator) {
    return Name(fit.method) + ": " + ParameterText(fit, 0, separator) + ", " + ParameterText(fit, 1, separator);
}

std::string MethodTitle(Method method) {
    static const char* const descriptions[] = {
        "ln(k/T) gegen 1/T", "R·T·ln(k/T) gegen T", "k, ungewichtet", "k, Gewichte 1/k²", "ln k gegen 1/T",
    };
    return Name(method) + " – " + descriptions[static_cast<int>(method)];
}

std::string PointsSummary(const TablePoints& points) {
    const std::size_t count = points.fitted.size();
    std::string text = count == 1 ? "1 Messpunkt im Fit" : std::to_string(count) + " Messpunkte im Fit";
    if (points.excluded > 0) text += "; " + std::to_string(points.excluded) + " ausgelassen";
    if (!points.badRows.empty()) {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < std::min<std::size_t>(points.badRows.size(), 10); ++i)
            rows.push_back(std::to_string(points.badRows[i] + 1));
        if (points.badRows.size() > 10) rows.push_back("…");
        text += points.badRows.size() == 1
                    ? std::string("; 1 ungültige Zeile nicht im Fit: ")
                    : "; " + std::to_string(points.badRows.size()) + " ungültige Zeilen nicht im Fit: ";
        text += Join(rows, ", ");
    }
    return text;
}

std::string MethodResultText(const std::vector<MethodFit>& fits, Method method, char separator) {
    const MethodFit& fit = FitOf(fits, method);
    std::vector<std::string> lines{"Verfahren " + MethodTitle(method)};
    if (!fit.result) {
        lines.push_back("Keine Anpassung: " + fit.failure);
        return Join(lines, "\n");
    }
    const analysis::FitResult& result = *fit.result;
    lines.push_back("n = " + std::to_string(result.n));
    lines.push_back(ParameterLine(result, 0, separator));
    lines.push_back(ParameterLine(result, 1, separator));
    lines.push_back("Korrelation " + QuantityName(method, 0) + ", " + QuantityName(method, 1) + " = "
                    + CorrelationText(result, separator));
    lines.push_back(GibbsTitle(result, separator) + " = " + EstimateText(result.dG.estimate, separator) + " kJ/mol");
    if (const std::string other = OtherParametersLine(fits, method, separator); !other.empty()) lines.push_back(other);
    lines.push_back("R² = " + DecimalText(result.r2, 6, separator));
    lines.push_back("Konstanten " + ConstantsText(result.constants, separator));
    return Join(lines, "\n");
}

std::string ComparisonText(const std::vector<MethodFit>& fits, char separator) {
    std::string gibbs = "ΔG‡";
    for (const MethodFit& fit : fits)
        if (fit.result) {
            gibbs = GibbsTitle(*fit.result, separator);
            break;
        }
    std::vector<std::vector<std::string>> table{
        {"Verfahren", "ΔH‡ in kJ/mol", "ΔS‡ in J/(mol·K)", "Korrelation", gibbs + " in kJ/mol", "R²"}};
    for (const MethodFit& fit : fits) {
        if (!fit.result) {
            table.push_back({Name(fit.method), "keine Anpassung: " + fit.failure});
            continue;
        }
        const analysis::FitResult& result = *fit.result;
        const bool arrhenius = fit.method == Method::Arrhenius;
        table.push_back({Name(fit.method),
                         (arrhenius ? "Ea " : "") + EstimateText(result.parameters[0], separator),
                         (arrhenius ? "ln A " : "") + EstimateText(result.parameters[1], separator),
                         CorrelationText(result, separator), EstimateText(result.dG.estimate, separator),
                         DecimalText(result.r2, 6, separator)});
    }
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (const auto& row : table)
        if (row.size() == widths.size())
            for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    std::vector<std::string> lines;
    for (const auto& row : table) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i] + std::string(widths[i] + 2 - std::min(Width(row[i]), widths[i] + 2), ' ')
                                       : row[i];
        lines.push_back(line);
    }
    return Join(lines, "\n");
}

}  // namespace web
