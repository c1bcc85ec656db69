#include <traces/TraceAnalysis.h>
#include <traces/Refit.h>

#include <analysis/FitText.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace traces {
namespace {

constexpr const char* None = "–";

std::string Interval(const std::optional<analysis::Interval>& interval, const analysis::Estimate& like, char separator) {
    if (!interval) return None;
    return analysis::IntervalText(*interval, analysis::EstimateDecimals(like) + 1, separator);
}

// k and its intervals in significant digits: rate constants span many decades.
analysis::Estimate Scaled(const analysis::Estimate& k, double scale) {
    analysis::Estimate scaled{k.value * scale, std::nullopt, std::nullopt};
    if (k.se) scaled.se = *k.se * scale;
    if (k.ci95) scaled.ci95 = analysis::Interval{k.ci95->low * scale, k.ci95->high * scale};
    return scaled;
}

// A power of ten that brings k to between 1 and 1000, and its text ("·10⁻³" as "e-3").
double ScaleOf(double value) {
    if (!(value > 0)) return 1;
    const double exponent = std::floor(std::log10(value) / 3) * 3;
    return std::pow(10.0, -exponent);
}

std::string ScaleText(double scale) {
    if (scale == 1) return "";
    return "·1e" + std::to_string(-static_cast<int>(std::lround(std::log10(scale))));
}

}  // namespace

std::string RateText(const analysis::Estimate& k, char separator) {
    const double scale = ScaleOf(k.value);
    const analysis::Estimate scaled = Scaled(k, scale);
    const std::string text = analysis::EstimateText(scaled, separator);
    if (scale == 1) return text;
    return (k.se ? "(" + text + ")" : text) + ScaleText(scale);
}

std::string RateIntervalText(const std::optional<analysis::Interval>& interval, const analysis::Estimate& k,
                              char separator) {
    if (!interval) return None;
    const double scale = ScaleOf(k.value);
    const analysis::Estimate scaled = Scaled(k, scale);
    const std::string text = Interval(analysis::Interval{interval->low * scale, interval->high * scale}, scaled, separator);
    return scale == 1 ? text : "(" + text + ")" + ScaleText(scale);
}

TraceAnalysis AnalyseTraces(std::vector<Trace> traces, const AnalysisOptions& options) {
    TraceAnalysis analysis;
    analysis.traces = std::move(traces);
    for (const Trace& trace : analysis.traces) analysis.results.push_back(FitEachTrace(trace, options));
    CombineFits(analysis, options);
    return analysis;
}

std::optional<std::string> ScatterNote(const Condition& condition, char separator) {
    if (!condition.scatterExceeds) return std::nullopt;
    return "Die Wiederholungen streuen mehr, als ihre Fehler sagen (χ²/(m − 1) = " +
           analysis::DecimalText(*condition.reducedChiSquare, 1, separator) + "): u(k) entsprechend vergrößert";
}

std::optional<std::string> OutlierNote(const Condition& condition, const std::vector<Trace>& traces) {
    std::string names;
    for (std::size_t i = 0; i < condition.members.size(); ++i)
        if (condition.outliers[i]) names += (names.empty() ? "" : ", ") + traces[condition.members[i]].name;
    if (names.empty()) return std::nullopt;
    return "Ausreißer: " + names;
}

std::string AgreementText(std::span<const Agreement> agreement, char separator) {
    std::string differences;
    for (const Agreement& a : agreement) {
        if (a.agrees) continue;
        const bool enthalpy = a.id == "dH";
        const std::string unit = enthalpy ? " kJ/mol" : " J/(mol·K)";
        // The allowed difference to two significant digits, the difference to the same place.
        const int decimals = analysis::EstimateDecimals({a.allowed, a.allowed, std::nullopt});
        differences += std::string(differences.empty() ? "" : ", ") + (enthalpy ? "ΔH‡" : "ΔS‡") + " um " +
                       analysis::DecimalText(a.difference, decimals, separator) + unit + ", mehr als ihre Fehler zulassen (" +
                       analysis::DecimalText(a.allowed, decimals, separator) + unit + ")";
    }
    if (differences.empty()) return "Global und zweistufig (eyring) stimmen in ΔH‡ und ΔS‡ innerhalb ihrer Fehler überein";
    return "Global und zweistufig (eyring) unterscheiden sich in " + differences;
}

}  // namespace traces
