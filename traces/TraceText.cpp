#include <traces/TraceText.h>

#include <analysis/FitReport.h>

#include <analysis/FitText.h>
#include <analysis/SummaryText.h>
#include <analysis/TextTable.h>
#include <traces/TraceList.h>

#include <algorithm>
#include <cmath>

namespace traces {
namespace {

using analysis::AppendJsonEstimate;
using analysis::AppendJsonNumber;
using analysis::ColumnsText;
using analysis::JsonString;
using analysis::RoundTripText;

using traces::TraceAnalysis;

constexpr const char* None = "–";

analysis::Measurements MeasuredOf(const TraceAnalysis& analysis) {
    analysis::Measurements measured;
    measured.points = analysis.eyringPoints;
    measured.rateUnit = *analysis::RateUnitByText(analysis.eyringRateUnit);
    measured.rateUncertainties = true;
    return measured;
}

std::string ConcentrationText(const std::optional<double>& c, char separator) {
    return c ? analysis::ShortText(*c, separator) : None;
}

void AppendTraces(std::string& text, const TraceAnalysis& analysis, char separator) {
    const std::string unit = traces::TraceRateUnit(analysis);
    std::vector<std::vector<std::string>> rows{{"Kurve", "T (°C)", "c (mol/L)", "n", "k (" + unit + ")", "95-%-Intervall",
                                                "Profil", "s", "Läufe p", "exp2 p"}};
    std::string failures;
    for (std::size_t i = 0; i < analysis.traces.size(); ++i) {
        const traces::Trace& trace = analysis.traces[i];
        const traces::TraceResult& result = analysis.results[i];
        if (!result.fit) {
            rows.push_back({trace.name, analysis::ShortText(trace.celsius, separator),
                            ConcentrationText(trace.concentration, separator), None, result.failure});
            continue;
        }
        const traces::TraceFit& fit = *result.fit;
        rows.push_back({trace.name, analysis::ShortText(trace.celsius, separator),
                        ConcentrationText(trace.concentration, separator), std::to_string(fit.n),
                        traces::RateText(fit.k, separator), traces::RateIntervalText(fit.k.ci95, fit.k, separator),
                        traces::RateIntervalText(fit.kProfile, fit.k, separator), traces::RateText({fit.residualSd, std::nullopt, std::nullopt}, separator),
                        analysis::PValueText(fit.runs.p, separator),
                        fit.exp1VsExp2 ? analysis::PValueText(fit.exp1VsExp2->p, separator) : None});
    }
    text += analysis::AlignedText(rows);
}

void AppendConditions(std::string& text, const TraceAnalysis& analysis, char separator) {
    std::vector<std::vector<std::string>> rows{
        {"T (°C)", "c (mol/L)", "Kurven", "k (" + traces::TraceRateUnit(analysis) + ")", "95-%-Intervall", "χ²/(m − 1)"}};
    std::string notes;
    for (const traces::Condition& condition : analysis.conditions) {
        const std::string where = analysis::ShortText(condition.celsius, separator) + " °C";
        rows.push_back({analysis::ShortText(condition.celsius, separator),
                        ConcentrationText(condition.concentration, separator), std::to_string(condition.members.size()),
                        traces::RateText(condition.k, separator), traces::RateIntervalText(condition.k.ci95, condition.k, separator),
                        condition.reducedChiSquare ? analysis::DecimalText(*condition.reducedChiSquare, 2, separator) : None});
        for (const auto& note : {traces::ScatterNote(condition, separator), traces::OutlierNote(condition, analysis.traces)})
            if (note) notes += where + ": " + *note + "\n";
    }
    text += "\nBedingungen\n" + analysis::AlignedText(rows) + notes;
    if (analysis.pseudoFirstOrder.empty()) return;
    std::vector<std::vector<std::string>> lines{{"T (°C)", "Konzentrationen", "k₂ (L/(mol·s))", "k₋₁ (1/s)"}};
    for (const traces::PseudoFirstOrder& line : analysis.pseudoFirstOrder)
        lines.push_back({analysis::ShortText(line.celsius, separator), std::to_string(line.concentrations),
                         traces::RateText(line.k2, separator), traces::RateText(line.kReverse, separator)});
    text += "\nPseudo-erste Ordnung: k_obs = k₋₁ + k₂·c\n" + analysis::AlignedText(lines);
}

void AppendGlobal(std::string& text, const TraceAnalysis& analysis, char separator) {
    if (!analysis.global && analysis.globalFailure.empty()) return;
    text += "\nGlobal (alle Kurven zugleich, k(T) aus der Eyring-Gleichung)\n";
    if (!analysis.global) {
        text += analysis.globalFailure + "\n";
        return;
    }
    const traces::GlobalFit& global = *analysis.global;
    const char* symbols[] = {"ΔH‡", "ΔS‡", "ΔCp‡"};
    const char* units[] = {"kJ/mol", "J/(mol·K)", "J/(mol·K)"};
    for (std::size_t i = 0; i < global.parameters.size(); ++i)
        text += std::string(symbols[i]) + " = " + analysis::EstimateText(global.parameters[i], separator) + " " + units[i] +
                ", 95-%-Intervall " +
                analysis::IntervalText(*global.parameters[i].ci95, analysis::EstimateDecimals(global.parameters[i]), separator) +
                "\n";
    if (global.parameters.size() > 2) text += "T₀ = " + analysis::ShortText(global.referenceCelsius, separator) + " °C\n";
    text += "Korrelation ΔH‡, ΔS‡: " + analysis::CorrelationText(global.correlation, separator) + "\n";
    text += "Kurven: " + std::to_string(global.traces.size()) + ", Punkte: " + std::to_string(global.n) +
            ", s = " + traces::RateText({global.residualSd, std::nullopt, std::nullopt}, separator) + "\n";
    for (const auto& [index, why] : global.leftOut) text += "Ausgelassen: " + why + "\n";
    if (!analysis.agreement.empty()) text += traces::AgreementText(analysis.agreement, separator) + "\n";
}

void AppendJsonKey(std::string& json, std::string_view key, std::optional<double> value) {
    json += ", " + JsonString(key) + ": ";
    AppendJsonNumber(json, value);
}

void AppendJsonInterval(std::string& json, const std::optional<analysis::Interval>& interval) {
    if (!interval) {
        json += "null";
        return;
    }
    json += "[";
    AppendJsonNumber(json, interval->low);
    json += ", ";
    AppendJsonNumber(json, interval->high);
    json += "]";
}

std::string NamesJson(const TraceAnalysis& analysis, const std::vector<std::size_t>& members,
                      const std::vector<bool>* only = nullptr) {
    std::string json = "[";
    bool first = true;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (only && !(*only)[i]) continue;
        json += (first ? "" : ", ") + JsonString(analysis.traces[members[i]].name);
        first = false;
    }
    return json + "]";
}

void AppendTraceJson(std::string& json, const traces::Trace& trace, const traces::TraceResult& result) {
    json += "{\"name\": " + JsonString(trace.name) + ", \"T\": ";
    AppendJsonNumber(json, trace.celsius);
    json += ", \"c\": ";
    AppendJsonNumber(json, trace.concentration);
    if (!result.fit) {
        json += ", \"error\": " + JsonString(result.failure) + "}";
        return;
    }
    const traces::TraceFit& fit = *result.fit;
    json += ", \"model\": " + JsonString(traces::ModelName(fit.model)) + ", \"n\": " + std::to_string(fit.n) +
            ", \"leftOut\": " + std::to_string(fit.leftOut) + ", ";
    AppendJsonEstimate(json, "k", fit.k);
    json += ", \"kUnit\": " + JsonString(fit.kUnit) + ", \"kProfile\": ";
    AppendJsonInterval(json, fit.kProfile);
    for (const traces::Parameter& parameter : fit.parameters) {
        if (parameter.id == "k") continue;
        json += ", ";
        AppendJsonEstimate(json, parameter.id, parameter.estimate);
    }
    AppendJsonKey(json, "s", fit.residualSd);
    json += ", \"runs\": {\"runs\": " + std::to_string(fit.runs.runs);
    AppendJsonKey(json, "z", fit.runs.z);
    AppendJsonKey(json, "p", fit.runs.p);
    json += "}";
    if (fit.exp1VsExp2) {
        json += ", \"exp1VsExp2\": {\"F\": ";
        AppendJsonNumber(json, fit.exp1VsExp2->F);
        AppendJsonKey(json, "p", fit.exp1VsExp2->p);
        AppendJsonKey(json, "aicc1", fit.exp1VsExp2->aicc1);
        AppendJsonKey(json, "aicc2", fit.exp1VsExp2->aicc2);
        json += "}";
    }
    json += "}";
}

void AppendGlobalJson(std::string& json, const TraceAnalysis& analysis) {
    if (!analysis.global) {
        json += "{\"error\": " + JsonString(analysis.globalFailure) + "}";
        return;
    }
    const traces::GlobalFit& global = *analysis.global;
    const char* ids[] = {"dH", "dS", "dCp"};
    json += "{";
    for (std::size_t i = 0; i < global.parameters.size(); ++i) {
        json += i ? ", " : "";
        AppendJsonEstimate(json, ids[i], global.parameters[i]);
    }
    AppendJsonKey(json, "correlation", global.correlation);
    json += ", \"n\": " + std::to_string(global.n);
    AppendJsonKey(json, "s", global.residualSd);
    AppendJsonKey(json, "T0", global.referenceCelsius);
    json += ", \"traces\": [";
    for (std::size_t i = 0; i < global.traces.size(); ++i) {
        json += (i ? ", " : "") + std::string("{\"name\": ") + JsonString(analysis.traces[global.traces[i].index].name) + ", ";
        AppendJsonEstimate(json, "k", global.traces[i].k);
        json += "}";
    }
    json += "], \"agreement\": [";
    for (std::size_t i = 0; i < analysis.agreement.size(); ++i) {
        const traces::Agreement& a = analysis.agreement[i];
        json += (i ? ", " : "") + std::string("{\"parameter\": ") + JsonString(a.id);
        AppendJsonKey(json, "difference", a.difference);
        AppendJsonKey(json, "allowed", a.allowed);
        json += std::string(", \"agrees\": ") + (a.agrees ? "true" : "false") + "}";
    }
    json += "]}";
}

}  // namespace

std::string TracesAsText(const traces::TraceTable& table, const TraceAnalysis& analysis,
                         const analysis::Constants& constants, char decimalSeparator) {
    std::string text = "Kurven: " + std::to_string(analysis.traces.size()) + ", Modell " +
                       std::string(analysis.results.empty() || !analysis.results.front().fit
                                       ? std::string_view("–")
                                       : traces::ModelName(analysis.results.front().fit->model)) +
                       ", Zeit in " + table.timeUnit + "\n";
    for (const std::string& note : table.notes) text += note + "\n";
    for (const std::string& note : analysis.notes) text += note + "\n";
    text += "\n";
    AppendTraces(text, analysis, decimalSeparator);
    AppendConditions(text, analysis, decimalSeparator);
    text += "\nEyring (zweistufig: k(T) der Bedingungen mit u(k))\n";
    if (analysis.eyringPoints.size() >= 2)
        text += analysis::FitSummaryText(analysis.eyringPoints, 0, {.rate = *analysis::RateUnitByText(analysis.eyringRateUnit)},
                                         analysis.eyring, constants, decimalSeparator);
    else
        text += "Zu wenige Bedingungen für eine Eyring-Anpassung: " + std::to_string(analysis.eyringPoints.size()) + "\n";
    AppendGlobal(text, analysis, decimalSeparator);
    return text;
}

std::string TracesAsColumns(const TraceAnalysis& analysis, char decimalSeparator, char columnSeparator) {
    const auto number = [decimalSeparator](std::optional<double> value) {
        return value ? RoundTripText(*value, decimalSeparator) : std::string();
    };
    std::vector<std::vector<std::string>> rows{{"Kurve", "T (°C)", "c (mol/L)", "Modell", "n", "k", "k Standardfehler",
                                                "k 95 % von", "k 95 % bis", "k Profil von", "k Profil bis", "Einheit k",
                                                "s", "Läufe p", "exp2 F", "exp2 p", "Fehler"}};
    for (std::size_t i = 0; i < analysis.traces.size(); ++i) {
        const traces::Trace& trace = analysis.traces[i];
        std::vector<std::string> row{trace.name, number(trace.celsius), number(trace.concentration)};
        const traces::TraceResult& result = analysis.results[i];
        if (!result.fit) {
            row.resize(16);
            row.push_back(result.failure);
        } else {
            const traces::TraceFit& fit = *result.fit;
            const auto low = [](const std::optional<analysis::Interval>& i) { return i ? std::optional(i->low) : std::nullopt; };
            const auto high = [](const std::optional<analysis::Interval>& i) { return i ? std::optional(i->high) : std::nullopt; };
            row.insert(row.end(), {std::string(traces::ModelName(fit.model)), std::to_string(fit.n), number(fit.k.value),
                                   number(fit.k.se), number(low(fit.k.ci95)), number(high(fit.k.ci95)),
                                   number(low(fit.kProfile)), number(high(fit.kProfile)), fit.kUnit,
                                   number(fit.residualSd), number(fit.runs.p),
                                   number(fit.exp1VsExp2 ? std::optional(fit.exp1VsExp2->F) : std::nullopt),
                                   number(fit.exp1VsExp2 ? std::optional(fit.exp1VsExp2->p) : std::nullopt), ""});
        }
        rows.push_back(std::move(row));
    }
    return ColumnsText(rows, columnSeparator);
}

std::string TracesAsJson(const traces::TraceTable& table, const TraceAnalysis& analysis,
                         const analysis::Constants& constants) {
    std::string json = "{\"model\": ";
    json += analysis.results.empty() || !analysis.results.front().fit
                ? "null"
                : JsonString(traces::ModelName(analysis.results.front().fit->model));
    json += ", \"units\": {\"t\": " + JsonString(table.timeUnit) + ", \"T\": \"°C\", \"k\": " + JsonString(traces::TraceRateUnit(analysis)) +
            "}, \"notes\": [";
    std::vector<std::string> notes = table.notes;
    notes.insert(notes.end(), analysis.notes.begin(), analysis.notes.end());
    for (std::size_t i = 0; i < notes.size(); ++i) json += (i ? ", " : "") + JsonString(notes[i]);
    json += "],\n\"traces\": [";
    for (std::size_t i = 0; i < analysis.traces.size(); ++i) {
        json += i ? ",\n  " : "\n  ";
        AppendTraceJson(json, analysis.traces[i], analysis.results[i]);
    }
    json += "\n],\n\"conditions\": [";
    for (std::size_t i = 0; i < analysis.conditions.size(); ++i) {
        const traces::Condition& condition = analysis.conditions[i];
        json += (i ? ",\n  " : "\n  ") + std::string("{\"T\": ");
        AppendJsonNumber(json, condition.celsius);
        json += ", \"c\": ";
        AppendJsonNumber(json, condition.concentration);
        json += ", \"traces\": " + NamesJson(analysis, condition.members) + ", ";
        AppendJsonEstimate(json, "k", condition.k);
        AppendJsonKey(json, "reducedChiSquare", condition.reducedChiSquare);
        json += std::string(", \"scatterExceeds\": ") + (condition.scatterExceeds ? "true" : "false") +
                ", \"outliers\": " + NamesJson(analysis, condition.members, &condition.outliers) + "}";
    }
    json += "\n],\n\"pseudoFirstOrder\": [";
    for (std::size_t i = 0; i < analysis.pseudoFirstOrder.size(); ++i) {
        const traces::PseudoFirstOrder& line = analysis.pseudoFirstOrder[i];
        json += (i ? ", " : "") + std::string("{\"T\": ");
        AppendJsonNumber(json, line.celsius);
        json += ", \"concentrations\": " + std::to_string(line.concentrations) + ", ";
        AppendJsonEstimate(json, "k2", line.k2);
        json += ", ";
        AppendJsonEstimate(json, "kReverse", line.kReverse);
        json += "}";
    }
    json += "],\n\"eyring\": ";
    if (analysis.eyringPoints.size() >= 2) {
        std::string eyring = FitAsJson(MeasuredOf(analysis), analysis.eyring, constants);
        if (!eyring.empty() && eyring.back() == '\n') eyring.pop_back();
        json += eyring;
    } else {
        json += "null";
    }
    if (analysis.global || !analysis.globalFailure.empty()) {
        json += ",\n\"global\": ";
        AppendGlobalJson(json, analysis);
    }
    return json + "}\n";
}

}  // namespace traces
