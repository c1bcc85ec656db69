// AnalyseTraces in its two steps, so that a front end that changes one trace
// (a point left out of it) fits that trace alone again: 140 traces are fitted
// in about a second, one in a few milliseconds.
//
//   FitEachTrace   one trace by the options' model (second-order taking the
//                  trace's concentration as c₀ where none is given); a trace
//                  that cannot be fitted gets its message
//   CombineFits    the rest of the way from the traces' results, as
//                  TraceAnalysis.h says: the conditions, the pseudo-first-order
//                  lines, the two-step Eyring fits, the notes and the global
//                  fit, each made anew
//
//   WithTraceRefitted(analysis, 3, changed, options) == AnalyseTraces(traces with
//   traces[3] = changed, options), with the other traces' fits taken as they were.
#pragma once

#include <traces/TraceAnalysis.h>

namespace traces {

TraceResult FitEachTrace(const Trace& trace, const AnalysisOptions& options);

void CombineFits(TraceAnalysis& analysis, const AnalysisOptions& options);

// Throws std::out_of_range for an index beyond the traces.
TraceAnalysis WithTraceRefitted(TraceAnalysis analysis, std::size_t index, Trace changed, const AnalysisOptions& options);

}  // namespace traces
