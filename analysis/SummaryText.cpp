#include <analysis/SummaryText.h>

#include <analysis/FitText.h>
#include <analysis/ResultText.h>
#include <analysis/TextTable.h>

#include <numtext/NumberText.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace analysis {
namespace {

constexpr const char* None = "–";

// The methods that fitted, in their order.
std::vector<FitResult> Fitted(std::span<const MethodFit> fits) {
    std::vector<FitResult> shown;
    for (const MethodFit& fit : fits)
        if (fit.result) shown.push_back(*fit.result);
    return shown;
}

// One row of a value only some fits have; none when no fit has it.
void AppendRowWhereAny(TextRows& rows, std::string title, std::span<const FitResult> fits,
                       const std::function<std::optional<std::string>(const FitResult&)>& cell) {
    std::vector<std::string> row{std::move(title)};
    bool any = false;
    for (const FitResult& fit : fits) {
        const std::optional<std::string> text = cell(fit);
        any |= text.has_value();
        row.push_back(text.value_or(None));
    }
    if (any) rows.push_back(std::move(row));
}

std::string WithP(double value, double p, char separator) {
    return DecimalText(value, 3, separator) + ", p = " + PValueText(p, separator);
}

// heat-capacity's ΔCp‡ and T₀, the test of its curvature, χ² of weighted fits
// and the Monte Carlo intervals, each where a fit has them.
void AppendOptionalRows(TextRows& rows, std::span<const FitResult> fits, char separator) {
    AppendRowWhereAny(rows, ParameterTitle(Method::HeatCapacity, 2, 1), fits, [&](const FitResult& fit) -> std::optional<std::string> {
        if (fit.parameters.size() < 3) return std::nullopt;
        return EstimateText(fit.parameters[2], separator);
    });
    AppendRowWhereAny(rows, "T₀ (°C)", fits, [&](const FitResult& fit) -> std::optional<std::string> {
        if (!fit.referenceCelsius) return std::nullopt;
        return ShortText(*fit.referenceCelsius, separator);
    });
    AppendRowWhereAny(rows, "F-Test der Krümmung, p", fits, [&](const FitResult& fit) -> std::optional<std::string> {
        if (!fit.curvature) return std::nullopt;
        return WithP(fit.curvature->F, fit.curvature->p, separator);
    });
    AppendRowWhereAny(rows, "χ²/(n − p), p", fits, [&](const FitResult& fit) -> std::optional<std::string> {
        if (!fit.chiSquare) return std::nullopt;
        return WithP(fit.chiSquare->reduced, fit.chiSquare->p, separator);
    });
    for (std::size_t index = 0; index < 3; ++index) {
        const auto sampled = std::find_if(fits.begin(), fits.end(),
                                          [index](const FitResult& fit) { return fit.monteCarlo.size() > index; });
        if (sampled == fits.end()) continue;
        AppendRowWhereAny(rows, std::string(InfoOf(sampled->method).parameters[index].symbol) + " Monte-Carlo-95-%-Intervall",
                          fits, [&](const FitResult& fit) -> std::optional<std::string> {
                              if (fit.monteCarlo.size() <= index) return std::nullopt;
                              return IntervalText(fit.monteCarlo[index], EstimateDecimals(fit.parameters[index]), separator);
                          });
    }
}

TextRows ParameterRows(std::span<const FitResult> fits, int rateOrder, char separator) {
    TextRows rows{{""}};
    for (const FitResult& fit : fits) rows[0].emplace_back(MethodName(fit.method));
    for (Method kind : ParameterKinds) {
        if (std::none_of(fits.begin(), fits.end(), [kind](const FitResult& f) { return HasParametersOf(f.method, kind); }))
            continue;
        for (int index = 0; index < 2; ++index) {
            std::vector<std::string> value{ParameterTitle(kind, index, rateOrder)}, interval{"  95-%-Intervall"};
            for (const FitResult& fit : fits) {
                const Estimate& estimate = fit.parameters[static_cast<std::size_t>(index)];
                const bool has = HasParametersOf(fit.method, kind);
                value.push_back(has ? EstimateText(estimate, separator) : None);
                interval.push_back(has && estimate.ci95
                                       ? IntervalText(*estimate.ci95, EstimateDecimals(estimate), separator)
                                       : None);
            }
            rows.push_back(std::move(value));
            rows.push_back(std::move(interval));
        }
    }
    AppendOptionalRows(rows, fits, separator);
    std::vector<std::string> correlation{"Korrelation"}, gibbs{GibbsTitle(fits[0].dG.celsius, separator) + " (kJ/mol)"},
        r2{"R²"};
    for (const FitResult& fit : fits) {
        correlation.push_back(CorrelationText(fit.correlation, separator));
        gibbs.push_back(EstimateText(fit.dG.estimate, separator));
        r2.push_back(DecimalText(fit.r2, 6, separator));
    }
    rows.push_back(std::move(correlation));
    rows.push_back(std::move(gibbs));
    rows.push_back(std::move(r2));
    return rows;
}

// T as fitted, k and each residual in the unit read.
TextRows ResidualRows(std::span<const Point> points, const RateUnit& rateUnit, std::span<const FitResult> fits,
                      char separator) {
    TextRows rows{{"T (°C)", "k (" + rateUnit.name + ")"}};
    for (const FitResult& fit : fits) rows[0].push_back(ResidualTitle(fit.method, rateUnit));
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::vector<std::string> row{ShortText(points[i].celsius, separator),
                                     numtext::FormatExponent(points[i].k / rateUnit.factor, 4, 2, separator)};
        for (const FitResult& fit : fits)
            row.push_back(numtext::FormatExponent(ResidualInUnit(fit, i, rateUnit), 4, 2, separator));
        rows.push_back(std::move(row));
    }
    return rows;
}

// What the numbers of each fit need said beside them: R² of gibbs, ΔG‡ outside
// the measured range, χ² beyond chance, the curvature's test.
std::string NotesOf(std::span<const FitResult> fits, char separator) {
    std::string notes;
    for (const FitResult& fit : fits)
        for (const std::optional<std::string>& note : {R2Note(fit.method), GibbsRangeNote(fit, separator),
                                                       ChiSquareNote(fit, separator), CurvatureSentence(fit, separator)})
            if (note) notes += std::string(MethodName(fit.method)) + ": " + *note + "\n";
    return notes.empty() ? notes : "\nHinweise\n" + notes;
}

std::string MeasurementLines(std::span<const Point> points, std::size_t leftOut, const MeasurementUnits& units,
                             const Constants& constants, char separator) {
    const auto shortText = [separator](double value) { return ShortText(value, separator); };
    std::string text = "Konstanten " + ConstantsText(constants, separator) + "\n";
    text += "Einheiten: T in " + std::string(TemperatureUnitName(units.temperature)) + ", k in " + units.rate.name + "\n";
    if (units.rate.order != 1) text += "Standardzustand: " + std::string(StandardState) + "\n";
    const auto [coldest, warmest] =
        std::minmax_element(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.celsius < b.celsius; });
    text += "Messpunkte: " + std::to_string(points.size());
    if (coldest != points.end())
        text += ", von " + shortText(coldest->celsius) + " bis " + shortText(warmest->celsius) + " °C (" +
                shortText(coldest->celsius + CelsiusOffset) + " bis " + shortText(warmest->celsius + CelsiusOffset) + " K)";
    text += "\n";
    if (leftOut > 0) text += "Ausgelassen (Im Fit: nein): " + std::to_string(leftOut) + "\n";
    return text;
}

}  // namespace

std::string FitSummaryText(std::span<const Point> points, std::size_t leftOut, const MeasurementUnits& units,
                           std::span<const MethodFit> methodFits, const Constants& constants, char separator) {
    std::string text = MeasurementLines(points, leftOut, units, constants, separator);
    const std::vector<FitResult> fits = Fitted(methodFits);
    if (!fits.empty()) {
        text += "\n" + AlignedText(ParameterRows(fits, units.rate.order, separator));
        text += NotesOf(fits, separator);
        text += "\nResiduen\n" + AlignedText(ResidualRows(points, units.rate, fits, separator));
    }
    bool first = true;
    for (const MethodFit& fit : methodFits) {
        if (fit.result) continue;
        text += (std::exchange(first, false) ? "\n" : "") + FailureLine(fit) + "\n";
    }
    return text;
}

std::string FailureLine(const MethodFit& fit) {
    return "Keine Anpassung mit " + std::string(MethodName(fit.method)) + ": " + fit.failure;
}

}  // namespace analysis
