#include "ResultTexts.h"

#include <analysis/Methods.h>

#include <algorithm>
#include <optional>

namespace web {
namespace {

using analysis::Method;

const MethodFit* FitOf(const std::vector<MethodFit>& fits, Method method) {
    const auto found = std::find_if(fits.begin(), fits.end(), [method](const MethodFit& fit) { return fit.method == method; });
    return found == fits.end() ? nullptr : &*found;
}

std::string Name(Method method) { return std::string(analysis::InfoOf(method).displayName); }

std::string Title(Method method, std::string_view description) { return Name(method) + " – " + std::string(description); }

std::string Symbol(Method method, int index) {
    return std::string(analysis::InfoOf(method).parameters[static_cast<std::size_t>(index)].symbol);
}

std::string Join(const std::vector<std::string>& lines, const std::string& between) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? between : "") + lines[i];
    return text;
}

std::string ConstantsText(const analysis::Constants& constants, char separator) {
    return std::string(constants.name) + ": R = " + ShortText(constants.gasConstant, separator)
           + " J/(mol·K), ln(kB/h) = " + ShortText(constants.lnBoltzmannOverPlanck, separator);
}

// "ΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: 119,91 bis 120,62    Monte Carlo 95 %: …"
std::string ParameterLine(const analysis::FitResult& fit, int index, char separator) {
    std::string line = analysis::ParameterText(fit, index, separator);
    const analysis::Estimate& estimate = fit.parameters[static_cast<std::size_t>(index)];
    const int decimals = analysis::EstimateDecimals(estimate);
    if (estimate.ci95) line += "    95 %: " + analysis::IntervalText(*estimate.ci95, decimals, separator);
    if (!fit.monteCarlo.empty())
        line += "    Monte Carlo 95 %: "
                + analysis::IntervalText(fit.monteCarlo[static_cast<std::size_t>(index)], decimals, separator);
    return line;
}

// "Korrelation ΔH‡, ΔS‡ = 0,9998", every pair of parameters.
std::string CorrelationLine(const analysis::FitResult& fit, char separator) {
    std::vector<std::string> pairs;
    const int count = static_cast<int>(fit.parameters.size());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            pairs.push_back(Symbol(fit.method, i) + ", " + Symbol(fit.method, j) + " = "
                            + analysis::CorrelationText(
                                fit.correlations ? std::optional((*fit.correlations)(i, j)) : std::nullopt, separator));
    return "Korrelation " + Join(pairs, "; ");
}

// heat-capacity's reference and its ΔH‡ and ΔS‡ at the temperature of ΔG‡.
std::vector<std::string> ActivationLines(const analysis::FitResult& fit, char separator) {
    if (!fit.referenceCelsius || !fit.activation) return {};
    const std::string at = " bei " + ShortText(fit.activation->celsius, separator) + " °C = ";
    return {"T₀ = " + ShortText(*fit.referenceCelsius, separator) + " °C",
            "ΔH‡" + at + analysis::EstimateText(fit.activation->dH, separator) + " kJ/mol",
            "ΔS‡" + at + analysis::EstimateText(fit.activation->dS, separator) + " J/(mol·K)"};
}

// The other pair of parameters, by the method that fits them.
std::string OtherParametersLine(const std::vector<MethodFit>& fits, Method method, char separator) {
    if (method == Method::HeatCapacity) return {};
    const Method other = method == Method::Arrhenius ? Method::Eyring : Method::Arrhenius;
    const MethodFit* fit = FitOf(fits, other);
    if (!fit || !fit->result) return {};
    return analysis::ParameterText(*fit->result, 0, separator) + ", " + analysis::ParameterText(*fit->result, 1, separator)
           + " (" + Name(other) + ')';
}

void AppendNote(std::vector<std::string>& lines, const std::optional<std::string>& note) {
    if (note) lines.push_back(*note);
}

// Characters, not bytes: the texts hold Δ, ‡, ±, ² and ·, each one column wide.
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Padded(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += i + 1 < cells.size() ? cells[i] + std::string(widths[i] + 2 - std::min(Width(cells[i]), widths[i] + 2), ' ')
                                     : cells[i];
    return line;
}

// A parameter's cell in the comparison; named where it is not the column's quantity.
std::string ComparisonCell(const analysis::FitResult& fit, int index, char separator) {
    const auto& parameter = analysis::InfoOf(fit.method).parameters[static_cast<std::size_t>(index)];
    const bool columnsOwn =
        parameter.symbol == analysis::InfoOf(analysis::ComparedMethods[0]).parameters[static_cast<std::size_t>(index)].symbol;
    return (columnsOwn ? std::string() : std::string(parameter.symbol) + ' ')
           + analysis::EstimateText(fit.parameters[static_cast<std::size_t>(index)], separator);
}

// "ΔH‡\t120,27\t0,15\t119,91\t120,62\tkJ/mol": the bounds and the error to the value's decimals.
std::vector<std::string> EstimateCells(const std::string& name, const analysis::Estimate& estimate, const std::string& unit,
                                       char separator) {
    const int decimals = analysis::EstimateDecimals(estimate);
    const auto number = [&](std::optional<double> value) {
        return value ? analysis::DecimalText(*value, decimals, separator) : std::string();
    };
    return {name,
            number(estimate.value),
            number(estimate.se),
            number(estimate.ci95 ? std::optional(estimate.ci95->low) : std::nullopt),
            number(estimate.ci95 ? std::optional(estimate.ci95->high) : std::nullopt),
            unit};
}

}  // namespace

std::string CopiedText(const MethodFit& fit, const analysis::DocumentPoints& points, int rateOrder, char separator) {
    std::vector<std::vector<std::string>> lines{{MethodTitle(fit.method), "Wert", "Standardfehler", "95 % von", "95 % bis", "Einheit"}};
    if (fit.result) {
        const analysis::FitResult& result = *fit.result;
        for (int i = 0; i < static_cast<int>(result.parameters.size()); ++i)
            lines.push_back(EstimateCells(Symbol(result.method, i), result.parameters[static_cast<std::size_t>(i)],
                                          std::string(analysis::InfoOf(result.method).parameters[static_cast<std::size_t>(i)].displayUnit),
                                          separator));
        lines.push_back(EstimateCells(analysis::GibbsTitle(result.dG.celsius, separator), result.dG.estimate, "kJ/mol", separator));
        lines.push_back({"n", std::to_string(result.n)});
        lines.push_back({"R²", analysis::DecimalText(result.r2, 6, separator)});
    } else {
        lines.push_back({"Keine Anpassung", fit.failure});
    }
    lines.emplace_back();
    lines.push_back({"T in °C", "k in " + std::string(analysis::FittedRateUnitName(rateOrder)), "Im Fit",
                     "Residuum " + std::string(analysis::InfoOf(fit.method).residualUnit)});
    std::size_t fitted = 0;  // the residuals are those of the points in the fit, in their order
    for (const analysis::DocumentPoint& plotted : points.plotted) {
        std::string residual;
        if (plotted.inFit && fit.result && fitted < fit.result->residuals.size())
            residual = ShortText(fit.result->residuals[fitted], separator);
        if (plotted.inFit) ++fitted;
        lines.push_back({ShortText(plotted.point.celsius, separator), ShortText(plotted.point.k, separator),
                         plotted.inFit ? "ja" : "nein", residual});
    }
    std::string text;
    for (const auto& line : lines) text += Join(line, "\t") + '\n';
    return text;
}

std::string MethodTitle(Method method) { return Title(method, analysis::InfoOf(method).description); }

std::string PointsSummary(const analysis::DocumentPoints& points) {
    const std::size_t count = points.fitted.size();
    std::string text = count == 1 ? "1 Messpunkt im Fit" : std::to_string(count) + " Messpunkte im Fit";
    if (points.leftOut > 0) text += "; " + std::to_string(points.leftOut) + " ausgelassen";
    if (!points.badRows.empty()) {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < std::min<std::size_t>(points.badRows.size(), 10); ++i)
            rows.push_back(std::to_string(points.badRows[i] + 1));
        if (points.badRows.size() > 10) rows.push_back("…");
        text += points.badRows.size() == 1 ? std::string("; 1 ungültige Zeile nicht im Fit: ")
                                           : "; " + std::to_string(points.badRows.size()) + " ungültige Zeilen nicht im Fit: ";
        text += Join(rows, ", ");
    }
    return text;
}

std::string MethodResultText(const std::vector<MethodFit>& fits, Method method, char separator) {
    const MethodFit* fit = FitOf(fits, method);
    if (!fit) return "Verfahren " + MethodTitle(method);
    if (!fit->result) return "Verfahren " + MethodTitle(method) + "\nKeine Anpassung: " + fit->failure;
    const analysis::FitResult& result = *fit->result;
    std::vector<std::string> lines{"Verfahren " + Title(method, analysis::DescriptionOf(result)),
                                   "n = " + std::to_string(result.n)};
    for (int i = 0; i < static_cast<int>(result.parameters.size()); ++i) lines.push_back(ParameterLine(result, i, separator));
    lines.push_back(CorrelationLine(result, separator));
    for (std::string& line : ActivationLines(result, separator)) lines.push_back(std::move(line));
    lines.push_back(analysis::GibbsText(result, separator));
    AppendNote(lines, analysis::GibbsRangeNote(result, separator));
    if (std::string other = OtherParametersLine(fits, method, separator); !other.empty()) lines.push_back(std::move(other));
    lines.push_back("R² = " + analysis::DecimalText(result.r2, 6, separator));
    AppendNote(lines, analysis::R2Note(method));
    AppendNote(lines, analysis::ChiSquareText(result, separator));
    AppendNote(lines, analysis::ChiSquareNote(result, separator));
    AppendNote(lines, analysis::CurvatureSentence(result, separator));
    lines.push_back("Konstanten " + ConstantsText(result.constants, separator));
    return Join(lines, "\n");
}

std::string ComparisonText(const std::vector<MethodFit>& fits, char separator) {
    std::string gibbs = "ΔG‡";
    for (const MethodFit& fit : fits)
        if (fit.result) {
            gibbs = analysis::GibbsTitle(fit.result->dG.celsius, separator);
            break;
        }
    std::vector<std::vector<std::string>> table{{"Verfahren", std::string(analysis::ComparisonHeadings[0]),
                                                 std::string(analysis::ComparisonHeadings[1]), "Korrelation",
                                                 gibbs + " in kJ/mol", "R²"}};
    std::optional<std::string> note;
    for (Method method : analysis::ComparedMethods) {
        const MethodFit* fit = FitOf(fits, method);
        if (!fit) continue;
        if (!fit->result) {
            table.push_back({Name(method), "keine Anpassung: " + fit->failure});
            continue;
        }
        const analysis::FitResult& result = *fit->result;
        table.push_back({Name(method), ComparisonCell(result, 0, separator), ComparisonCell(result, 1, separator),
                         analysis::CorrelationText(result.correlation, separator),
                         analysis::EstimateText(result.dG.estimate, separator),
                         analysis::DecimalText(result.r2, 6, separator)});
        if (!note) note = analysis::R2Note(method);
    }
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (const auto& row : table)
        if (row.size() == widths.size())
            for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    std::vector<std::string> lines;
    for (const auto& row : table) lines.push_back(Padded(row, widths));
    AppendNote(lines, note);
    return Join(lines, "\n");
}

std::string UnitsText(const analysis::MeasurementUnits& units) {
    std::string text = "Einheiten: T in " + std::string(analysis::TemperatureUnitName(units.temperature)) + ", k in "
                       + units.rate.name + "; gerechnet wird in " + std::string(analysis::FittedRateUnitName(units.rate.order));
    if (units.rate.order != 1) text += "\nStandardzustand: " + std::string(analysis::StandardState);
    return text;
}

}  // namespace web
