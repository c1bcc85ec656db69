#include <traces/Refit.h>

#include <algorithm>

namespace traces {
namespace {

bool SeveralConcentrations(const std::vector<Trace>& traces) {
    for (const Trace& trace : traces)
        if (trace.concentration != traces.front().concentration) return true;
    return false;
}

void FitGlobalWhereAsked(TraceAnalysis& analysis, const AnalysisOptions& options) {
    if (!options.global) return;
    if (options.trace.model != Model::Exp1) {
        analysis.globalFailure = "Die globale Anpassung gilt für exp1, nicht für " + std::string(ModelName(options.trace.model));
        return;
    }
    if (SeveralConcentrations(analysis.traces)) {
        analysis.globalFailure = "Die globale Anpassung braucht Kurven bei einer Konzentration; hier sind es mehrere";
        return;
    }
    try {
        GlobalOptions global = options.globalOptions;
        global.deadTime = options.trace.deadTime;
        global.constants = options.eyring.constants;
        analysis.global = FitGlobal(analysis.traces, global);
        const analysis::MethodFit& eyring = analysis.eyring.front();
        if (eyring.result && eyring.result->parameters[0].se) analysis.agreement = Compare(*analysis.global, *eyring.result);
    } catch (const analysis::InputError& error) {
        analysis.globalFailure = error.Message();
    }
}

}  // namespace

TraceResult FitEachTrace(const Trace& trace, const AnalysisOptions& options) {
    TraceResult result;
    try {
        TraceOptions each = options.trace;
        if (options.trace.model == Model::SecondOrder && !each.initialConcentration)
            each.initialConcentration = trace.concentration;
        result.fit = FitTrace(trace, each);
    } catch (const analysis::InputError& error) {
        result.failure = error.Message();
    }
    return result;
}

void CombineFits(TraceAnalysis& analysis, const AnalysisOptions& options) {
    std::vector<FittedTrace> fitted;
    std::vector<std::size_t> fittedIndex;
    for (std::size_t i = 0; i < analysis.traces.size(); ++i) {
        const TraceResult& result = analysis.results[i];
        if (!result.fit) continue;
        const Trace& trace = analysis.traces[i];
        fitted.push_back({trace.name, trace.celsius, trace.concentration, result.fit->k});
        fittedIndex.push_back(i);
    }
    // second-order's k takes the concentration as c₀: the line would be of k₂ against c₀.
    const bool lines = options.trace.model != Model::SecondOrder;
    analysis.conditions = CombineReplicates(fitted);
    for (Condition& condition : analysis.conditions)
        for (std::size_t& member : condition.members) member = fittedIndex[member];
    analysis.pseudoFirstOrder.clear();
    if (lines) analysis.pseudoFirstOrder = FitPseudoFirstOrder(analysis.conditions);
    analysis.eyringPoints = EyringPoints(analysis.conditions, analysis.pseudoFirstOrder);
    const bool secondOrder = std::any_of(analysis.results.begin(), analysis.results.end(), [](const TraceResult& r) {
        return r.fit && r.fit->kUnit == "L/(mol·s)";
    });
    analysis.eyringRateUnit = secondOrder || !analysis.pseudoFirstOrder.empty() ? "L/(mol·s)" : "1/s";
    analysis.eyring = analysis::FitEach(analysis.eyringPoints, analysis::AllMethods, options.eyring);
    analysis.notes.clear();
    if (options.trace.model == Model::InitialRate)
        analysis.notes.push_back("k aus initial-rate ist eine Anfangsgeschwindigkeit in Signal/s: ΔH‡ gilt, ΔS‡ nur bis "
                                 "auf den Maßstab des Signals");
    analysis.global.reset();
    analysis.globalFailure.clear();
    analysis.agreement.clear();
    FitGlobalWhereAsked(analysis, options);
}

TraceAnalysis WithTraceRefitted(TraceAnalysis analysis, std::size_t index, Trace changed, const AnalysisOptions& options) {
    analysis.results.at(index) = FitEachTrace(changed, options);
    analysis.traces.at(index) = std::move(changed);
    CombineFits(analysis, options);
    return analysis;
}

}  // namespace traces
