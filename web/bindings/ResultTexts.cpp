#include "ResultTexts.h"

#include <analysis/FitText.h>
#include <analysis/Methods.h>

#include <algorithm>

namespace web {
namespace {

using namespace analysis;

const MethodFit& FitOf(const std::vector<MethodFit>& fits, Method method) {
    return *std::find_if(fits.begin(), fits.end(), [method](const MethodFit& fit) { return fit.method == method; });
}

std::string Name(Method method) { return std::string(analysis::MethodName(method)); }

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

std::string KnownMethods() {
    std::vector<std::string> names;
    for (Method method : analysis::AllMethods) names.push_back(Name(method));
    return Join(names, ", ");
}

std::string MethodTitle(Method method) {
    return Name(method) + " – " + std::string(analysis::InfoOf(method).description);
}

std::string PointsSummary(const analysis::DocumentPoints& points) {
    const std::size_t count = points.fitted.size();
    std::string text = count == 1 ? "1 Messpunkt im Fit" : std::to_string(count) + " Messpunkte im Fit";
    if (points.leftOut > 0) text += "; " + std::to_string(points.leftOut) + " ausgelassen";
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
    for (int index = 0; index < static_cast<int>(result.parameters.size()); ++index)
        lines.push_back(ParameterLine(result, index, separator));
    const auto& parameters = analysis::InfoOf(method).parameters;
    lines.push_back("Korrelation " + std::string(parameters[0].symbol) + ", " + std::string(parameters[1].symbol) + " = "
                    + CorrelationText(result.correlation, separator));
    lines.push_back(GibbsText(result, separator));
    if (const std::string other = OtherParametersLine(fits, method, separator); !other.empty()) lines.push_back(other);
    lines.push_back("R² = " + DecimalText(result.r2, 6, separator));
    lines.push_back("Konstanten " + ConstantsText(result.constants, separator));
    return Join(lines, "\n");
}

std::string ComparisonText(const std::vector<MethodFit>& fits, char separator) {
    std::string gibbs = "ΔG‡";
    for (const MethodFit& fit : fits)
        if (fit.result) {
            gibbs = GibbsTitle(fit.result->dG.celsius, separator);
            break;
        }
    std::vector<std::vector<std::string>> table{
        {"Verfahren", "ΔH‡ in kJ/mol", "ΔS‡ in J/(mol·K)", "Korrelation", gibbs + " in kJ/mol", "R²"}};
    for (Method method : analysis::ComparedMethods) {
        const MethodFit& fit = FitOf(fits, method);
        if (!fit.result) {
            table.push_back({Name(fit.method), "keine Anpassung: " + fit.failure});
            continue;
        }
        const analysis::FitResult& result = *fit.result;
        const bool arrhenius = fit.method == Method::Arrhenius;
        table.push_back({Name(fit.method),
                         (arrhenius ? "Ea " : "") + EstimateText(result.parameters[0], separator),
                         (arrhenius ? "ln A " : "") + EstimateText(result.parameters[1], separator),
                         CorrelationText(result.correlation, separator), EstimateText(result.dG.estimate, separator),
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
