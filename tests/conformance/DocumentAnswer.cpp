#include "DocumentAnswer.h"

#include <analysis/CopiedText.h>
#include <analysis/DoubleText.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementDocument.h>
#include <analysis/ResultText.h>
#include <analysis/ReportText.h>
#include <analysis/SummaryText.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace conformance {
namespace {

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Strings(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + Json(texts[i]);
    return out + "]";
}

constexpr analysis::Column CellColumns[] = {analysis::Column::Temperature, analysis::Column::Rate,
                                            analysis::Column::RateUncertainty,
                                            analysis::Column::TemperatureUncertainty};

// The texts the window and the site show of the document's results.
std::string Shown(const analysis::MeasurementDocument& document) {
    const char separator = document.DecimalSeparator();
    const analysis::DocumentPoints& points = document.Points();
    return ",\n \"shown\": {\"summary\": " + Json(analysis::FitSummary(points, separator)) +
           ",\n   \"result\": " +
           Json(analysis::ResultPaneText(document.Fits(), document.ChosenMethod(), document.Units(),
                                         document.MonteCarloNote(), separator)) +
           ",\n   \"comparison\": " + Json(analysis::ComparisonText(document.Fits(), separator)) +
           ",\n   \"copied\": " +
           Json(analysis::CopiedText(document.ChosenFit(), points, document.Units().rate.order, separator)) + "}";
}

}  // namespace

Choices ReadChoices(std::string_view text) {
    Choices choices;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const std::size_t colon = line.find(": ");
        const std::string key = line.substr(0, colon), value = colon == std::string::npos ? "" : line.substr(colon + 2);
        if (key == "method") {
            choices.method = value;
        } else if (key == "gibbs") {
            choices.gibbs = value;
        } else if (key == "monte-carlo") {
            std::istringstream numbers(value);
            if (!(numbers >> choices.monteCarlo.samples >> choices.monteCarlo.seed))
                throw std::invalid_argument("monte-carlo takes draws and seed: " + line);
        } else {
            throw std::invalid_argument("no such choice: " + line);
        }
    }
    return choices;
}

std::string DocumentAnswer(std::string_view bytes, const Choices& choices) {
    const std::string usual = "\"usual\": " + Json(std::string(1, UsualDecimalSeparator));
    analysis::MeasurementReading reading;
    try {
        reading = analysis::ReadMeasurementText(bytes, {.usualDecimalSeparator = UsualDecimalSeparator});
    } catch (const analysis::InputError& error) {
        return "{" + usual + ",\n \"error\": " + Json(error.Message()) + "}\n";
    }
    analysis::MeasurementDocument document(UsualDecimalSeparator);
    document.Replace(reading);
    document.ChooseMethod(analysis::MethodNamed(choices.method));
    document.SetGibbsTemperature(choices.gibbs);
    document.ChooseMonteCarlo(choices.monteCarlo);
    document.Refit();

    std::string out = "{" + usual + ",\n \"decimalSeparator\": " + Json(std::string(1, document.DecimalSeparator()));
    out += ",\n \"units\": {\"T\": " + Json(analysis::TemperatureUnitName(document.Units().temperature)) +
           ", \"k\": " + Json(document.Units().rate.name) +
           (document.Units().relativeRateUncertainty ? ", \"u(k)\": \"%\"" : "") + "}";
    out += ",\n \"notes\": " + Strings(reading.notes);
    out += ",\n \"rows\": [";
    for (std::size_t row = 0; row < document.RowCount(); ++row) {
        const analysis::MeasurementRow& r = document.Row(row);
        out += std::string(row ? ",\n   " : "\n   ") + Strings({r.temperature, r.rate, r.rateUncertainty, r.temperatureUncertainty});
        out.insert(out.size() - 1, r.inFit ? ", true" : ", false");
    }
    out += "]";
    out += ",\n \"bad\": [";
    bool first = true;
    for (std::size_t row = 0; row < document.RowCount(); ++row) {
        for (const analysis::Column column : CellColumns) {
            if (!document.IsBad(row, column)) continue;
            out += std::string(first ? "\n   " : ",\n   ") + "{\"line\": " + std::to_string(reading.lines[row]) +
                   ", \"column\": " + std::to_string(reading.layout.PositionOf(column)) +
                   ", \"message\": " + Json(document.Verdict(row, column).error) + "}";
            first = false;
        }
    }
    out += "]";
    const analysis::DocumentPoints& points = document.Points();
    out += ",\n \"fitted\": " + std::to_string(points.fitted.size()) + ", \"leftOut\": " + std::to_string(points.leftOut);
    const analysis::MethodFit& fit = document.Fits()[static_cast<std::size_t>(analysis::Method::Relative)];
    out += ",\n \"fit\": {\"method\": " + Json(analysis::MethodName(fit.method));
    if (fit.result)
        out += ", \"dH\": " + analysis::ShortestText(fit.result->parameters[0].value) +
               ", \"dS\": " + analysis::ShortestText(fit.result->parameters[1].value);
    else
        out += ", \"failure\": " + Json(fit.failure);
    out += "}";
    // The command line's and Python's texts: relative's fit with their defaults,
    // whatever the case's choices.
    analysis::MeasurementDocument defaults(UsualDecimalSeparator);
    defaults.Replace(reading);
    defaults.Refit();
    const analysis::MethodFit& plain = defaults.Fits()[static_cast<std::size_t>(analysis::Method::Relative)];
    if (plain.result) {
        const analysis::MethodFit fits[] = {plain};
        out += ",\n \"texts\": {\"summary\": " +
               Json(analysis::FitSummaryText(points.fitted, points.leftOut, document.Units(), fits,
                                             document.ChosenConstants(), UsualDecimalSeparator)) +
               ",\n  \"sections\": " +
               Json(analysis::SectionsText(analysis::FitSections(*plain.result, document.Units().rate.order,
                                                                 analysis::TemperatureUnit::Celsius, UsualDecimalSeparator))) +
               "}";
    }
    return out + Shown(document) + "}\n";
}

}  // namespace conformance
