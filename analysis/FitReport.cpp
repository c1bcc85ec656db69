#include <analysis/FitReport.h>

#include <analysis/DoubleText.h>
#include <analysis/FitText.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace analysis {
namespace {

using analysis::FitResult;
using analysis::Method;
using analysis::MethodFit;

constexpr const char* None = "–";

bool IsArrhenius(const FitResult& fit) { return fit.method == Method::Arrhenius; }

// The two kinds of parameters a fit can have, each a method that has them.
constexpr Method ParameterKinds[] = {Method::Eyring, Method::Arrhenius};

bool HasParametersOf(const FitResult& fit, Method kind) { return IsArrhenius(fit) == (kind == Method::Arrhenius); }

const analysis::ParameterInfo& ParameterOf(Method kind, int index) {
    return analysis::InfoOf(kind).parameters[static_cast<std::size_t>(index)];
}

}  // namespace

// The shortest text that reads back as the same double, with `separator`.
std::string RoundTripText(double value, char separator) {
    std::string result = analysis::ShortestText(value);
    std::replace(result.begin(), result.end(), '.', separator);
    return result;
}

// Code points, not bytes: "ΔH‡" is three wide.
std::size_t DisplayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Rows of cells, written as columns padded to their widest cell.
std::string Aligned(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line.append(widths[i] - DisplayWidth(row[i]) + 3, ' ');
        }
        text += line + '\n';
    }
    return text;
}

namespace {

// The methods that fitted, in their order.
std::vector<FitResult> Fitted(std::span<const MethodFit> fits) {
    std::vector<FitResult> shown;
    for (const MethodFit& fit : fits)
        if (fit.result) shown.push_back(*fit.result);
    return shown;
}

// One row of a value only some fits have; none when no fit has it.
void AppendRowWhereAny(std::vector<std::vector<std::string>>& rows, std::string title, std::span<const FitResult> fits,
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

// heat-capacity's ΔCp‡ and T0, the tests of its curvature, χ² of weighted fits
// and the Monte Carlo intervals, each where a fit has them.
void AppendOptionalRows(std::vector<std::vector<std::string>>& rows, std::span<const FitResult> fits, char separator) {
    const auto decimal = [separator](double value, int decimals) {
        return analysis::DecimalText(value, decimals, separator);
    };
    const analysis::ParameterInfo& dCp = analysis::InfoOf(Method::HeatCapacity).parameters[2];
    AppendRowWhereAny(rows, std::string(dCp.symbol) + " (" + std::string(dCp.displayUnit) + ")", fits,
                      [&](const FitResult& fit) -> std::optional<std::string> {
                          if (fit.parameters.size() < 3) return std::nullopt;
                          return analysis::EstimateText(fit.parameters[2], separator);
                      });
    AppendRowWhereAny(rows, "T0 (°C)", fits, [&](const FitResult& fit) -> std::optional<std::string> {
        if (!fit.referenceCelsius) return std::nullopt;
        return analysis::ShortText(*fit.referenceCelsius, separator);
    });
    AppendRowWhereAny(rows, "F-Test der Krümmung, p", fits, [&](const FitResult& fit) -> std::optional<std::string> {
        if (!fit.curvature) return std::nullopt;
        return decimal(fit.curvature->F, 3) + ", p = " + decimal(fit.curvature->p, 4);
    });
    AppendRowWhereAny(rows, "χ²/(n − p), p", fits, [&](const FitResult& fit) -> std::optional<std::string> {
        if (!fit.chiSquare) return std::nullopt;
        return decimal(fit.chiSquare->reduced, 3) + ", p = " + decimal(fit.chiSquare->p, 4);
    });
    for (std::size_t index = 0; index < 3; ++index) {
        const auto sampled = std::find_if(fits.begin(), fits.end(),
                                          [index](const FitResult& fit) { return fit.monteCarlo.size() > index; });
        if (sampled == fits.end()) continue;
        AppendRowWhereAny(rows, std::string(analysis::InfoOf(sampled->method).parameters[index].symbol) +
                                    " Monte-Carlo-95-%-Intervall", fits,
                          [&](const FitResult& fit) -> std::optional<std::string> {
                              if (fit.monteCarlo.size() <= index) return std::nullopt;
                              return analysis::IntervalText(fit.monteCarlo[index],
                                                              analysis::EstimateDecimals(fit.parameters[index]),
                                                              separator);
                          });
    }
}

std::vector<std::vector<std::string>> ParameterRows(std::span<const FitResult> fits, const analysis::RateUnit& rateUnit,
                                                    char separator) {
    std::vector<std::vector<std::string>> rows{{""}};
    for (const FitResult& fit : fits) rows[0].emplace_back(analysis::MethodName(fit.method));
    for (Method kind : ParameterKinds) {
        if (std::none_of(fits.begin(), fits.end(), [kind](const FitResult& f) { return HasParametersOf(f, kind); }))
            continue;
        for (int index = 0; index < 2; ++index) {
            std::vector<std::string> value{analysis::ParameterTitle(kind, index, rateUnit.order)}, interval{"  95-%-Intervall"};
            for (const FitResult& fit : fits) {
                const analysis::Estimate& estimate = fit.parameters[index];
                const bool has = HasParametersOf(fit, kind);
                value.push_back(has ? analysis::EstimateText(estimate, separator) : None);
                interval.push_back(has && estimate.ci95 ? analysis::IntervalText(
                                                              *estimate.ci95, analysis::EstimateDecimals(estimate), separator)
                                                        : None);
            }
            rows.push_back(std::move(value));
            rows.push_back(std::move(interval));
        }
    }
    AppendOptionalRows(rows, fits, separator);
    std::vector<std::string> correlation{"Korrelation"}, gibbs{"ΔG‡ bei " +
                                                                analysis::ShortText(fits[0].dG.celsius, separator) +
                                                                " °C (kJ/mol)"},
        r2{"R²"};
    for (const FitResult& fit : fits) {
        correlation.push_back(fit.correlation ? analysis::DecimalText(*fit.correlation, 4, separator) : None);
        gibbs.push_back(analysis::EstimateText(fit.dG.estimate, separator));
        r2.push_back(analysis::DecimalText(fit.r2, 6, separator));
    }
    rows.push_back(std::move(correlation));
    rows.push_back(std::move(gibbs));
    rows.push_back(std::move(r2));
    return rows;
}

std::vector<std::vector<std::string>> ResidualRows(std::span<const analysis::Point> points,
                                                   const analysis::RateUnit& rateUnit, std::span<const FitResult> fits,
                                                   char separator) {
    std::vector<std::vector<std::string>> rows{{"T (°C)", "k (" + rateUnit.name + ")"}};
    for (const FitResult& fit : fits)
        rows[0].push_back(analysis::ResidualTitle(fit.method, rateUnit.order));
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::vector<std::string> row{analysis::ShortText(points[i].celsius, separator),
                                     numtext::FormatExponent(points[i].k / rateUnit.factor, 4, 2, separator)};
        for (const FitResult& fit : fits) row.push_back(numtext::FormatExponent(fit.residuals[i], 4, 2, separator));
        rows.push_back(std::move(row));
    }
    return rows;
}

// What only some fits have: T0 and the curvature's tests (heat-capacity), χ²
// (with uncertainties), the Monte Carlo intervals (when asked). Each ends in ", ".
void AppendJsonExtras(std::string& json, const FitResult& fit) {
    const auto number = [&json](std::string_view key, std::optional<double> value) {
        json.append("\"").append(key).append("\": ");
        AppendJsonNumber(json, value);
        json += ", ";
    };
    if (fit.referenceCelsius) number("T0", fit.referenceCelsius);
    if (fit.chiSquare) {
        number("chi2", fit.chiSquare->value);
        number("chi2Reduced", fit.chiSquare->reduced);
        number("chi2P", fit.chiSquare->p);
    }
    if (fit.curvature) {
        json += "\"fTest\": {\"F\": ";
        AppendJsonNumber(json, fit.curvature->F);
        json += ", \"p\": ";
        AppendJsonNumber(json, fit.curvature->p);
        json += "}, ";
        number("aicc", fit.curvature->aicc);
        number("aiccStraight", fit.curvature->aiccStraight);
    }
    if (!fit.monteCarlo.empty()) {
        json += "\"monteCarlo\": {";
        const auto parameters = analysis::InfoOf(fit.method).parameters;
        for (std::size_t index = 0; index < fit.monteCarlo.size(); ++index) {
            json += (index ? ", \"" : "\"") + std::string(parameters[index].id) + "\": [";
            AppendJsonNumber(json, fit.monteCarlo[index].low);
            json += ", ";
            AppendJsonNumber(json, fit.monteCarlo[index].high);
            json += "]";
        }
        json += "}, ";
    }
}

}  // namespace

// A cell that holds the separator or a quote, quoted as spreadsheets read it.
std::string ColumnCell(const std::string& cell, char columnSeparator) {
    if (cell.find(columnSeparator) == std::string::npos && cell.find('"') == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string ColumnsText(const std::vector<std::vector<std::string>>& rows, char columnSeparator) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += columnSeparator;
            text += ColumnCell(row[i], columnSeparator);
        }
        text += '\n';
    }
    return text;
}

namespace {

void AppendFitJson(std::string& json, const FitResult& fit) {
    const auto parameters = analysis::InfoOf(fit.method).parameters;
    for (std::size_t index = 0; index < fit.parameters.size(); ++index) {
        AppendJsonEstimate(json, parameters[index].id, fit.parameters[index]);
        json += ", ";
    }
    AppendJsonExtras(json, fit);
    json += "\"correlation\": ";
    AppendJsonNumber(json, fit.correlation);
    json += ", \"dG\": {\"T\": ";
    AppendJsonNumber(json, fit.dG.celsius);
    json += ", \"value\": ";
    AppendJsonNumber(json, fit.dG.estimate.value);
    json += ", \"se\": ";
    AppendJsonNumber(json, fit.dG.estimate.se);
    json += "}, \"r2\": ";
    AppendJsonNumber(json, fit.r2);
    json += ", \"residuals\": [";
    for (std::size_t i = 0; i < fit.residuals.size(); ++i) {
        if (i) json += ", ";
        AppendJsonNumber(json, fit.residuals[i]);
    }
    json += "]";
}

}  // namespace

void AppendJsonNumber(std::string& json, std::optional<double> value) {
    json += value && std::isfinite(*value) ? RoundTripText(*value, '.') : "null";
}

void AppendJsonEstimate(std::string& json, std::string_view name, const analysis::Estimate& estimate) {
    // Appended, not "\"" + std::string: GCC 12 warns falsely of overlapping copies there (its bug 105329).
    json.append("\"").append(name).append("\": {\"value\": ");
    AppendJsonNumber(json, estimate.value);
    json += ", \"se\": ";
    AppendJsonNumber(json, estimate.se);
    json += ", \"ci95\": ";
    if (estimate.ci95) {
        json += "[";
        AppendJsonNumber(json, estimate.ci95->low);
        json += ", ";
        AppendJsonNumber(json, estimate.ci95->high);
        json += "]";
    } else {
        json += "null";
    }
    json += "}";
}

// `text` as a JSON string.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            json += "\\u00";
            json += hex[(c >> 4) & 0xF];
            json += hex[c & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string FailureLine(const MethodFit& fit) {
    return "Keine Anpassung mit " + std::string(analysis::MethodName(fit.method)) + ": " + fit.failure;
}

// What the numbers of each fit need said beside them (analysis/FitText.h): R² of
// gibbs, ΔG‡ outside the measured range, χ² beyond chance, the curvature's test.
std::string NotesOf(std::span<const FitResult> fits, char decimalSeparator) {
    std::string notes;
    for (const FitResult& fit : fits)
        for (const std::optional<std::string>& note :
             {analysis::R2Note(fit.method), analysis::GibbsRangeNote(fit, decimalSeparator),
              analysis::ChiSquareNote(fit, decimalSeparator), analysis::CurvatureSentence(fit, decimalSeparator)})
            if (note) notes += std::string(analysis::MethodName(fit.method)) + ": " + *note + "\n";
    return notes.empty() ? notes : "\nHinweise\n" + notes;
}

std::string FitAsText(const analysis::Measurements& measured, std::span<const MethodFit> methodFits,
                      const analysis::Constants& constants, char decimalSeparator) {
    const std::span<const analysis::Point> points = measured.points;
    const std::vector<FitResult> fits = Fitted(methodFits);
    const auto shortText = [decimalSeparator](double value) { return analysis::ShortText(value, decimalSeparator); };
    const auto [coldest, warmest] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.celsius < b.celsius; });
    std::string text = "Konstanten: " + std::string(constants.name) + " (R = " + shortText(constants.gasConstant) +
                       " J/(mol·K), ln(kB/h) = " + shortText(constants.lnBoltzmannOverPlanck) + ")\n";
    text += "Einheiten: T in " + std::string(analysis::TemperatureUnitName(measured.temperatureUnit)) + ", k in " +
            measured.rateUnit.name + "\n";
    if (measured.rateUnit.order != 1) text += "Standardzustand: " + std::string(analysis::StandardState) + "\n";
    text += "Messpunkte: " + std::to_string(points.size()) + ", von " + shortText(coldest->celsius) + " bis " +
            shortText(warmest->celsius) + " °C (" + shortText(coldest->celsius + analysis::CelsiusOffset) + " bis " +
            shortText(warmest->celsius + analysis::CelsiusOffset) + " K)\n";
    if (measured.leftOut > 0) text += "Ausgelassen (Im Fit: nein): " + std::to_string(measured.leftOut) + "\n";
    if (!fits.empty()) {
        text += "\n" + Aligned(ParameterRows(fits, measured.rateUnit, decimalSeparator));
        text += NotesOf(fits, decimalSeparator);
        text += "\nResiduen\n" + Aligned(ResidualRows(points, measured.rateUnit, fits, decimalSeparator));
    }
    bool first = true;
    for (const MethodFit& fit : methodFits) {
        if (fit.result) continue;
        if (std::exchange(first, false)) text += '\n';
        text += FailureLine(fit) + "\n";
    }
    return text;
}

std::string FitAsColumns(const analysis::Measurements& measured, std::span<const MethodFit> methodFits,
                         const analysis::Constants& constants, char decimalSeparator, char columnSeparator) {
    std::vector<std::string> header{"Methode", "Konstanten", "n"};
    for (Method kind : ParameterKinds)
        for (int index = 0; index < 2; ++index) {
            const std::string name(ParameterOf(kind, index).symbol);
            header.insert(header.end(), {analysis::ParameterTitle(kind, index, measured.rateUnit.order), name + " Standardfehler",
                                         name + " 95 % von",
                                         name + " 95 % bis"});
        }
    header.insert(header.end(), {"Korrelation", "T für ΔG‡ (°C)", "ΔG‡ (kJ/mol)", "ΔG‡ Standardfehler", "R²",
                                 "Ausgelassen", "Einheit T", "Einheit k"});

    const auto number = [decimalSeparator](std::optional<double> value) {
        return value ? RoundTripText(*value, decimalSeparator) : std::string();
    };
    const std::vector<std::string> units{std::to_string(measured.leftOut),
                                         std::string(analysis::TemperatureUnitName(measured.temperatureUnit)),
                                         measured.rateUnit.name};
    std::vector<std::vector<std::string>> rows{header};
    for (const MethodFit& methodFit : methodFits) {
        std::vector<std::string> row{std::string(analysis::MethodName(methodFit.method)), std::string(constants.name),
                                     std::to_string(measured.points.size())};
        if (!methodFit.result) {  // the message where its first value would stand, the rest empty
            row.push_back(FailureLine(methodFit));
            row.resize(header.size() - units.size());
            row.insert(row.end(), units.begin(), units.end());
            rows.push_back(std::move(row));
            continue;
        }
        const FitResult& fit = *methodFit.result;
        for (Method kind : ParameterKinds)
            for (int index = 0; index < 2; ++index) {
                const analysis::Estimate& estimate = fit.parameters[index];
                if (!HasParametersOf(fit, kind)) {
                    row.insert(row.end(), 4, "");
                    continue;
                }
                row.insert(row.end(), {number(estimate.value), number(estimate.se),
                                       number(estimate.ci95 ? std::optional(estimate.ci95->low) : std::nullopt),
                                       number(estimate.ci95 ? std::optional(estimate.ci95->high) : std::nullopt)});
            }
        row.insert(row.end(), {number(fit.correlation), number(fit.dG.celsius), number(fit.dG.estimate.value),
                               number(fit.dG.estimate.se), number(fit.r2)});
        row.insert(row.end(), units.begin(), units.end());
        rows.push_back(std::move(row));
    }
    return ColumnsText(rows, columnSeparator);
}

std::string FitAsJson(const analysis::Measurements& measured, std::span<const MethodFit> methodFits,
                      const analysis::Constants& constants) {
    std::string json = "{\"constants\": \"" + std::string(constants.name) +
                       "\", \"n\": " + std::to_string(measured.points.size()) + ", \"leftOut\": " +
                       std::to_string(measured.leftOut) + ", \"units\": {\"T\": \"" +
                       std::string(analysis::TemperatureUnitName(measured.temperatureUnit)) + "\", \"k\": \"" +
                       measured.rateUnit.name + "\"}, \"fits\": [";
    for (std::size_t f = 0; f < methodFits.size(); ++f) {
        const MethodFit& fit = methodFits[f];
        json += f ? ",\n  " : "\n  ";
        json += "{\"method\": \"" + std::string(analysis::MethodName(fit.method)) + "\", ";
        if (fit.result) AppendFitJson(json, *fit.result);
        else json += "\"error\": " + JsonString(fit.failure);
        json += "}";
    }
    json += "\n]}\n";
    return json;
}

}  // namespace analysis
