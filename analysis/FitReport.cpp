#include <analysis/FitReport.h>

#include <analysis/DoubleText.h>
#include <analysis/FitText.h>
#include <analysis/SummaryText.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace analysis {
namespace {

using analysis::FitResult;
using analysis::Method;
using analysis::MethodFit;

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

namespace {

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

std::string FitAsColumns(const analysis::Measurements& measured, std::span<const MethodFit> methodFits,
                         const analysis::Constants& constants, char decimalSeparator, char columnSeparator) {
    std::vector<std::string> header{"Methode", "Konstanten", "n"};
    for (Method kind : analysis::ParameterKinds)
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
            row.push_back(analysis::FailureLine(methodFit));
            row.resize(header.size() - units.size());
            row.insert(row.end(), units.begin(), units.end());
            rows.push_back(std::move(row));
            continue;
        }
        const FitResult& fit = *methodFit.result;
        for (Method kind : analysis::ParameterKinds)
            for (int index = 0; index < 2; ++index) {
                const analysis::Estimate& estimate = fit.parameters[index];
                if (!analysis::HasParametersOf(fit.method, kind)) {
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
