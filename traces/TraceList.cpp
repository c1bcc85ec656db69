#include <traces/TraceList.h>

#include <analysis/DoubleText.h>
#include <analysis/FitText.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementText.h>

#include <algorithm>

namespace traces {
namespace {

constexpr const char* None = "–";
// Below it a test's p says the trace holds more than its model.
constexpr double Significance = 0.05;

bool IsOutlier(const TraceAnalysis& analysis, std::size_t trace) {
    for (const Condition& condition : analysis.conditions)
        for (std::size_t i = 0; i < condition.members.size(); ++i)
            if (condition.members[i] == trace) return condition.outliers[i];
    return false;
}

// "p = 0,012", "p < 0,001".
std::string PText(double p, char separator) {
    const std::string text = analysis::PValueText(p, separator);
    return text.starts_with("<") ? "p " + text : "p = " + text;
}

std::string NumberText(double value, char separator) {
    std::string text = analysis::ShortestText(value);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

}  // namespace

std::string TraceRateUnit(const TraceAnalysis& analysis) {
    for (const TraceResult& result : analysis.results)
        if (result.fit) return result.fit->kUnit;
    return "1/s";
}

std::vector<std::string> TraceListTitles(const TraceAnalysis& analysis) {
    return {"Kurve", "T (°C)", "c (mol/L)", "Modell", "n", "k (" + TraceRateUnit(analysis) + ")", "Hinweise"};
}

std::vector<std::string> TraceListRow(const TraceAnalysis& analysis, std::size_t trace, char separator) {
    const Trace& shown = analysis.traces.at(trace);
    const TraceResult& result = analysis.results.at(trace);
    const std::string concentration = shown.concentration ? analysis::ShortText(*shown.concentration, separator) : None;
    if (!result.fit)
        return {shown.name, analysis::ShortText(shown.celsius, separator), concentration, None, None, None, result.failure};
    const TraceFit& fit = *result.fit;
    return {shown.name, analysis::ShortText(shown.celsius, separator), concentration, std::string(ModelName(fit.model)),
            std::to_string(fit.n), RateText(fit.k, separator), TraceFlags(analysis, trace, separator)};
}

std::string TraceFlags(const TraceAnalysis& analysis, std::size_t trace, char separator) {
    const TraceResult& result = analysis.results.at(trace);
    if (!result.fit) return result.failure;
    const TraceFit& fit = *result.fit;
    std::vector<std::string> flags;
    if (IsOutlier(analysis, trace)) flags.push_back("Ausreißer");
    if (fit.runs.p < Significance)
        flags.push_back("Residuen systematisch (Läufe " + PText(fit.runs.p, separator) + ")");
    if (fit.exp1VsExp2 && fit.exp1VsExp2->p < Significance)
        flags.push_back("exp2 passt besser (" + PText(fit.exp1VsExp2->p, separator) + ")");
    if (fit.leftOut == 1) flags.push_back("1 Punkt ausgelassen");
    else if (fit.leftOut > 1) flags.push_back(std::to_string(fit.leftOut) + " Punkte ausgelassen");
    std::string text;
    for (const std::string& flag : flags) text += (text.empty() ? "" : "; ") + flag;
    return text;
}

std::string SignalTitle(const TraceTable& table) {
    const std::string name = table.signalName.empty() ? "Signal" : table.signalName;
    return table.signalUnit.empty() ? name : name + " in " + table.signalUnit;
}

std::string ConditionTitle(const Condition& condition, char separator) {
    std::string title = analysis::ShortText(condition.celsius, separator) + " °C";
    if (condition.concentration) title += ", c = " + analysis::ShortText(*condition.concentration, separator) + " mol/L";
    return title;
}

std::string ConditionSummary(const TraceAnalysis& analysis, const Condition& condition, char separator) {
    const std::size_t members = condition.members.size();
    return "k = " + RateText(condition.k, separator) + " " + TraceRateUnit(analysis) + ", 95-%-Intervall " +
           RateIntervalText(condition.k.ci95, condition.k, separator) + ", aus " + std::to_string(members) +
           (members == 1 ? " Kurve" : " Kurven");
}

std::string EyringTableText(const TraceAnalysis& analysis, char decimalSeparator) {
    if (analysis.eyringPoints.empty())
        throw analysis::InputError(0, 0, "Keine Bedingung hat ein k mit Fehler: nichts für die Eyring-Tabelle");
    std::vector<analysis::WrittenRow> rows;
    for (const analysis::Point& point : analysis.eyringPoints)
        rows.push_back({.temperature = NumberText(point.celsius, decimalSeparator),
                        .rate = NumberText(point.k, decimalSeparator),
                        .rateUncertainty = NumberText(point.uK, decimalSeparator)});
    const analysis::WrittenUnits units{.rate = *analysis::RateUnitByText(analysis.eyringRateUnit)};
    return analysis::WriteMeasurementText(rows, units, '\t', decimalSeparator);
}

}  // namespace traces
