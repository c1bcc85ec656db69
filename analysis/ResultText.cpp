#include <analysis/ResultText.h>

#include <analysis/FitText.h>
#include <analysis/MeasurementReading.h>
#include <analysis/TableUnits.h>
#include <analysis/Units.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace analysis {
namespace {

using Lines = std::vector<std::string>;

const MethodFit* FitOf(const std::vector<MethodFit>& fits, Method method) {
    const auto found = std::find_if(fits.begin(), fits.end(), [method](const MethodFit& fit) { return fit.method == method; });
    return found == fits.end() ? nullptr : &*found;
}

std::string Name(Method method) { return std::string(InfoOf(method).displayName); }

std::string Title(Method method, std::string_view description) { return Name(method) + " – " + std::string(description); }

std::string Symbol(Method method, int index) {
    return std::string(InfoOf(method).parameters[static_cast<std::size_t>(index)].symbol);
}

std::string Joined(const Lines& parts, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? std::string(between) : "") + parts[i];
    return text;
}

// "ΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: 119,91 bis 120,62    Monte Carlo 95 %: …"
std::string ParameterLine(const FitResult& fit, int index, char separator) {
    std::string line = ParameterText(fit, index, separator);
    const Estimate& estimate = fit.parameters[static_cast<std::size_t>(index)];
    const int decimals = EstimateDecimals(estimate);
    if (estimate.ci95) line += "    95 %: " + IntervalText(*estimate.ci95, decimals, separator);
    if (!fit.monteCarlo.empty())
        line += "    Monte Carlo 95 %: " + IntervalText(fit.monteCarlo[static_cast<std::size_t>(index)], decimals, separator);
    return line;
}

// "Korrelation ΔH‡, ΔS‡ = 0,9998", every pair of parameters.
std::string CorrelationLine(const FitResult& fit, char separator) {
    Lines pairs;
    const int count = static_cast<int>(fit.parameters.size());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            pairs.push_back(Symbol(fit.method, i) + ", " + Symbol(fit.method, j) + " = " +
                            CorrelationText(fit.correlations ? std::optional((*fit.correlations)(i, j)) : std::nullopt,
                                            separator));
    return "Korrelation " + Joined(pairs, "; ");
}

// heat-capacity's reference and its ΔH‡ and ΔS‡ at the temperature of ΔG‡.
void AppendActivation(Lines& lines, const FitResult& fit, char separator) {
    if (!fit.referenceCelsius || !fit.activation) return;
    const std::string at = " bei " + ShortText(fit.activation->celsius, separator) + " °C = ";
    lines.push_back("T₀ = " + ShortText(*fit.referenceCelsius, separator) + " °C");
    lines.push_back("ΔH‡" + at + EstimateText(fit.activation->dH, separator) + " kJ/mol");
    lines.push_back("ΔS‡" + at + EstimateText(fit.activation->dS, separator) + " J/(mol·K)");
}

// The other pair of parameters, by the method that fits them.
std::optional<std::string> OtherParametersLine(const std::vector<MethodFit>& fits, Method method, char separator) {
    const std::vector<Method> methods = ResultTextMethods(method);
    if (methods.size() < 2) return std::nullopt;
    const MethodFit* fit = FitOf(fits, methods[1]);
    if (!fit || !fit->result) return std::nullopt;
    return ParameterText(*fit->result, 0, separator) + ", " + ParameterText(*fit->result, 1, separator) + " (" +
           Name(methods[1]) + ")";
}

void Append(Lines& lines, const std::optional<std::string>& line) {
    if (line) lines.push_back(*line);
}

// Code points, not bytes: "ΔH‡" is three wide.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A parameter's cell in the comparison; named where it is not the column's quantity.
std::string ComparisonCell(const FitResult& fit, int index, char separator) {
    const auto i = static_cast<std::size_t>(index);
    const ParameterInfo& parameter = InfoOf(fit.method).parameters[i];
    const bool columnsOwn = parameter.symbol == InfoOf(ComparedMethods[0]).parameters[i].symbol;
    return (columnsOwn ? std::string() : std::string(parameter.symbol) + " ") + EstimateText(fit.parameters[i], separator);
}

}  // namespace

std::string MethodTitle(Method method) { return Title(method, InfoOf(method).description); }

std::string FitTitle(const MethodFit& fit) {
    return fit.result ? Title(fit.method, DescriptionOf(*fit.result)) : MethodTitle(fit.method);
}

std::string ConstantsText(const Constants& constants, char separator) {
    return std::string(constants.name) + ": R = " + ShortText(constants.gasConstant, separator) +
           " J/(mol·K), ln(kB/h) = " + ShortText(constants.lnBoltzmannOverPlanck, separator);
}

std::string PointsSummary(const DocumentPoints& points) {
    const std::size_t count = points.fitted.size();
    std::string text = count == 1 ? "1 Messpunkt im Fit" : std::to_string(count) + " Messpunkte im Fit";
    if (points.leftOut > 0) text += "; " + std::to_string(points.leftOut) + " ausgelassen";
    if (!points.badRows.empty()) {
        Lines rows;
        for (std::size_t i = 0; i < std::min<std::size_t>(points.badRows.size(), 10); ++i)
            rows.push_back(std::to_string(points.badRows[i] + 1));
        if (points.badRows.size() > 10) rows.push_back("…");
        text += points.badRows.size() == 1 ? std::string("; 1 ungültige Zeile nicht im Fit: ")
                                           : "; " + std::to_string(points.badRows.size()) + " ungültige Zeilen nicht im Fit: ";
        text += Joined(rows, ", ");
    }
    return text;
}

std::optional<std::string> MostlyBadRowsText(const DocumentPoints& points, char separator) {
    const std::size_t bad = points.badRows.size();
    if (2 * bad <= points.measuredRows) return std::nullopt;
    return std::to_string(bad) + " von " + std::to_string(points.measuredRows) +
           " Zeilen sind ungültig – Dezimaltrennzeichen (jetzt " + std::string(DecimalSeparatorName(separator)) +
           ") und Zellen prüfen";
}

std::string FitSummary(const DocumentPoints& points, char separator) {
    if (const std::optional<std::string> mostlyBad = MostlyBadRowsText(points, separator))
        return "Keine Anpassung: " + *mostlyBad;
    return PointsSummary(points);
}

std::vector<Method> ResultTextMethods(Method method) {
    if (method == Method::HeatCapacity) return {method};
    return {method, method == Method::Arrhenius ? Method::Eyring : Method::Arrhenius};
}

std::string MethodResultText(const std::vector<MethodFit>& fits, Method method, char separator) {
    const MethodFit* fit = FitOf(fits, method);
    if (!fit) return "Verfahren " + MethodTitle(method);
    if (!fit->result) return "Verfahren " + FitTitle(*fit) + "\nKeine Anpassung: " + fit->failure;
    const FitResult& result = *fit->result;
    Lines lines{"Verfahren " + FitTitle(*fit), "n = " + std::to_string(result.n)};
    for (int i = 0; i < static_cast<int>(result.parameters.size()); ++i) lines.push_back(ParameterLine(result, i, separator));
    lines.push_back(CorrelationLine(result, separator));
    AppendActivation(lines, result, separator);
    lines.push_back(GibbsText(result, separator));
    Append(lines, GibbsRangeNote(result, separator));
    Append(lines, OtherParametersLine(fits, method, separator));
    lines.push_back("R² = " + DecimalText(result.r2, 6, separator));
    Append(lines, R2Note(method));
    Append(lines, ChiSquareText(result, separator));
    Append(lines, ChiSquareNote(result, separator));
    Append(lines, CurvatureSentence(result, separator));
    lines.push_back("Konstanten " + ConstantsText(result.constants, separator));
    return Joined(lines, "\n");
}

std::string ResultPaneText(const std::vector<MethodFit>& fits, Method method, const MeasurementUnits& units,
                           std::string_view monteCarloNote, char separator) {
    std::string text = MethodResultText(fits, method, separator) + "\n" + UnitsText(units);
    if (!monteCarloNote.empty()) text += "\n" + std::string(monteCarloNote);
    return text;
}

std::string GibbsPlaceholder(const FitResult& fit, TemperatureUnit unit, char separator) {
    const double shown = unit == TemperatureUnit::Kelvin ? fit.dG.celsius + CelsiusOffset : fit.dG.celsius;
    return "Mitte: " + ShortText(shown, separator);
}

std::string ComparisonText(const std::vector<MethodFit>& fits, char separator) {
    std::string gibbs = "ΔG‡";
    for (const MethodFit& fit : fits)
        if (fit.result) {
            gibbs = GibbsTitle(fit.result->dG.celsius, separator);
            break;
        }
    std::vector<Lines> table{{"Verfahren", std::string(ComparisonHeadings[0]), std::string(ComparisonHeadings[1]),
                              "Korrelation", gibbs + " in kJ/mol", "R²"}};
    std::optional<std::string> note;
    for (const Method method : ComparedMethods) {
        const MethodFit* fit = FitOf(fits, method);
        if (!fit) continue;
        if (!fit->result) {
            table.push_back({Name(method), "keine Anpassung: " + fit->failure});
            continue;
        }
        const FitResult& result = *fit->result;
        table.push_back({Name(method), ComparisonCell(result, 0, separator), ComparisonCell(result, 1, separator),
                         CorrelationText(result.correlation, separator), EstimateText(result.dG.estimate, separator),
                         DecimalText(result.r2, 6, separator)});
        if (!note) note = R2Note(method);
    }
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (const Lines& row : table)
        if (row.size() == widths.size())
            for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    Lines lines;
    for (const Lines& row : table) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line.append(widths[i] + 2 - std::min(widths[i] + 2, Width(row[i])), ' ');
        }
        lines.push_back(std::move(line));
    }
    Append(lines, note);
    return Joined(lines, "\n");
}

std::vector<std::string> PlotLegend(const FitResult* fit, char separator) {
    std::vector<std::string> entries{std::string(FittedPointsLabel), std::string(LeftOutPointsLabel)};
    if (fit) {
        entries.push_back(FitLegend(*fit, separator));
        entries.emplace_back(BandLabel);
    }
    return entries;
}

std::string PointText(const MeasurementDocument& document, std::size_t row) {
    const MeasurementRow& cells = document.Row(row);
    const auto trimmed = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string() : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
    };
    const MeasurementUnits& units = document.Units();
    return "Zeile " + std::to_string(row + 1) + ": T = " + trimmed(cells.temperature) + " " +
           std::string(TemperatureUnitName(units.temperature)) + ", k = " + trimmed(cells.rate) + " " + units.rate.name +
           " – " + (cells.inFit ? "im Fit (Klick lässt ihn aus)" : "ausgelassen (Klick nimmt ihn auf)");
}

std::string EyringOrdinateTitle(const RateUnit& typed) {
    return "ln(k/T), k in " + std::string(FittedRateUnitName(typed.order));
}

}  // namespace analysis
