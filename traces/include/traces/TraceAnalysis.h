// The whole way from a table of traces to the activation parameters, as every
// front end runs it: each trace fitted (a trace that cannot be keeps its place
// with its message), the replicates combined per condition, the
// pseudo-first-order lines where concentrations are given, the two-step Eyring
// fits by every method of the analysis library, and on request the global fit
// with its agreement with the two-step eyring fit.
//
// second-order takes a trace's concentration, where the table gives one, as its
// c₀ (equal initial concentrations), and so draws no pseudo-first-order line.
// The global fit takes exp1 traces at one concentration (or none); asked of
// another model or of several concentrations it says so in globalFailure.
// initial-rate's k is a rate in the signal's unit per second: its Eyring
// results hold ΔH‡, but ΔS‡ only up to that unit's scale, which a note says.
//
// The texts beside the numbers (German, numbers with the given decimal separator):
//   ScatterNote   "Die Wiederholungen streuen mehr, als ihre Fehler sagen (χ²/(m − 1) = 2,0): u(k) entsprechend vergrößert"
//   OutlierNote   "Ausreißer: 35 °C (4)"
//   AgreementText "Global und zweistufig (eyring) stimmen in ΔH‡ und ΔS‡ innerhalb ihrer Fehler überein"
//                 "Global und zweistufig (eyring) unterscheiden sich in ΔH‡ um 3,2 kJ/mol, mehr als ihre
//                  Fehler zulassen (1,1 kJ/mol)"
#pragma once

#include <traces/Activation.h>
#include <traces/Conditions.h>
#include <traces/TraceFit.h>

#include <analysis/Fit.h>

#include <optional>
#include <string>
#include <vector>

namespace traces {

struct AnalysisOptions {
    TraceOptions trace = {};
    bool global = false;
    GlobalOptions globalOptions = {};
    analysis::FitOptions eyring = {};
};

struct TraceResult {
    std::optional<TraceFit> fit;
    std::string failure;  // when there is no fit
};

struct TraceAnalysis {
    std::vector<Trace> traces;
    std::vector<TraceResult> results;                // one per trace, in order
    std::vector<Condition> conditions;               // members index the traces
    std::vector<PseudoFirstOrder> pseudoFirstOrder;
    std::vector<analysis::Point> eyringPoints;       // what the two-step fits fit
    std::string eyringRateUnit = "1/s";              // their k's: "L/(mol·s)" for k₂ and second-order's k
    std::vector<analysis::MethodFit> eyring;         // every method, in AllMethods' order
    std::optional<GlobalFit> global;
    std::string globalFailure;                       // asked but not fitted
    std::vector<Agreement> agreement;                // global against the two-step eyring
    std::vector<std::string> notes;
};

TraceAnalysis AnalyseTraces(std::vector<Trace> traces, const AnalysisOptions& options = {});

// k in significant digits, scaled by a power of 10³ into 1 to 1000 where it is
// not there already (rate constants span many decades), the error as EstimateText:
//   {0.0931, 0.0012} → "(93,1 ± 1,2)·1e-3"    {5.2, 0.11} → "5,20 ± 0,11"
//   {0.004517, none} → "4,517·1e-3" (three decimals, as EstimateText without an error)
std::string RateText(const analysis::Estimate& k, char separator);
// An interval of k in the same scale, one place more; "–" for none.
std::string RateIntervalText(const std::optional<analysis::Interval>& interval, const analysis::Estimate& k,
                             char separator);

std::optional<std::string> ScatterNote(const Condition& condition, char separator);
std::optional<std::string> OutlierNote(const Condition& condition, const std::vector<Trace>& traces);
std::string AgreementText(std::span<const Agreement> agreement, char separator);

}  // namespace traces
