// One trace changed and fitted alone again gives what the whole analysis of
// the changed traces gives: its own fit, the conditions, the two-step fits.
#include "Simulated.h"

#include <traces/Refit.h>

#include <gtest/gtest.h>

namespace traces {
namespace {

TEST(Refit, OneTraceRefittedIsTheWholeAnalysisOfTheChangedTraces) {
    analysis::NormalVariate noise(11);
    std::vector<Trace> traces;
    for (const double celsius : {15.0, 25.0, 25.0, 35.0})
        traces.push_back(testing::Simulate({.k = testing::EyringK(65, -40, celsius)}, celsius, noise));
    for (const bool global : {false, true}) {
        const AnalysisOptions options{.global = global};
        Trace changed = traces[2];
        changed.left.assign(changed.t.size(), false);
        changed.left[4] = true;
        const TraceAnalysis refitted = WithTraceRefitted(AnalyseTraces(traces, options), 2, changed, options);
        std::vector<Trace> all = traces;
        all[2] = changed;
        const TraceAnalysis whole = AnalyseTraces(all, options);
        ASSERT_EQ(refitted.results.size(), whole.results.size());
        for (std::size_t i = 0; i < whole.results.size(); ++i) EXPECT_EQ(refitted.results[i].fit->k.value, whole.results[i].fit->k.value);
        EXPECT_EQ(refitted.results[2].fit->n, static_cast<int>(changed.t.size()) - 1);
        ASSERT_EQ(refitted.conditions.size(), 3u);
        EXPECT_EQ(refitted.conditions[1].k.value, whole.conditions[1].k.value);
        EXPECT_EQ(refitted.eyring.front().result->parameters[0].value, whole.eyring.front().result->parameters[0].value);
        EXPECT_EQ(refitted.global.has_value(), global);
        if (global) {
            EXPECT_EQ(refitted.global->parameters[0].value, whole.global->parameters[0].value);
        }
    }
    EXPECT_THROW(WithTraceRefitted(AnalyseTraces(traces), 4, traces[0], {}), std::out_of_range);
}

}  // namespace
}  // namespace traces
