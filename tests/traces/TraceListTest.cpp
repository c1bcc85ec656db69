// The list of traces and the hand-over to the Eyring table, as every front end
// shows them: the texts of each kind of trace, and the hand-over's numbers
// reading back to the conditions' own.
#include "Simulated.h"

#include <traces/TraceList.h>

#include <analysis/MeasurementText.h>
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cmath>

namespace traces {
namespace {

using testing::Curve;
using testing::Simulate;

Trace Named(Trace trace, std::string name, double celsius) {
    trace.name = std::move(name);
    trace.celsius = celsius;
    return trace;
}

// Three replicates at 25 °C, one of them far off; a trace of two exponentials
// fitted by one; one with points left out; one too short to fit; and a second
// temperature, so the two-step fits have points.
TraceAnalysis Analysed() {
    analysis::NormalVariate noise(7);
    std::vector<Trace> traces;
    for (const double k : {0.1, 0.1, 0.2})
        traces.push_back(Named(Simulate({.k = k, .sigma = 0.002}, 25, noise), "25 °C", 25));
    Trace twoExponentials = Named(Simulate({.k = 0.3, .sigma = 0.001, .points = 200}, 35, noise), "zwei", 35);
    for (std::size_t i = 0; i < twoExponentials.t.size(); ++i)
        twoExponentials.y[i] += 0.5 * std::exp(-0.02 * twoExponentials.t[i]);
    traces.push_back(twoExponentials);
    Trace leftOut = Named(Simulate({.k = 0.3}, 35, noise), "ausgelassen", 35);
    leftOut.left.assign(leftOut.t.size(), false);
    leftOut.left[3] = leftOut.left[9] = true;
    traces.push_back(leftOut);
    traces.push_back(Trace{.name = "kurz", .celsius = 20, .t = {0, 1}, .y = {1, 0.5}});
    return AnalyseTraces(std::move(traces));
}

TEST(TraceList, TitlesNameTheFitsUnitOfK) {
    const TraceAnalysis analysis = Analysed();
    EXPECT_EQ(TraceListTitles(analysis),
              (std::vector<std::string>{"Kurve", "T (°C)", "c (mol/L)", "Modell", "n", "k (1/s)", "Hinweise"}));
    EXPECT_EQ(TraceListTitles(AnalyseTraces({})).at(5), "k (1/s)");  // nothing fitted: the unit of exp1
}

TEST(TraceList, EachKindOfTraceSaysWhatHoldsForIt) {
    const TraceAnalysis analysis = Analysed();
    ASSERT_EQ(analysis.results.size(), 6u);
    // A plain replicate: its k as the text of the results, no flag.
    const std::vector<std::string> plain = TraceListRow(analysis, 0, ',');
    EXPECT_EQ(plain, (std::vector<std::string>{"25 °C", "25", "–", "exp1", "100",
                                               RateText(analysis.results[0].fit->k, ','), ""}));
    struct Case {
        std::size_t trace;
        std::string flags;  // what "Hinweise" begins with
        const char* why;
    };
    const Case cases[] = {
        {2, "Ausreißer", "twice the others' k, far beyond its error: flagged and kept"},
        {3, "Residuen systematisch (Läufe p < 0,001); exp2 passt besser (p < 0,001)",
         "a second exponential leaves long runs of residuals of one sign, and exp2 takes it"},
        {4, "2 Punkte ausgelassen", "the points the user left out are counted"},
        {5, "Kurve 'kurz': zu wenige Punkte für exp1", "a trace that cannot be fitted says why in its place"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> row = TraceListRow(analysis, c.trace, ',');
        ASSERT_EQ(row.size(), std::size_t(TraceListColumns)) << c.why;
        EXPECT_EQ(row[6].substr(0, c.flags.size()), c.flags) << c.why << ": " << row[6];
    }
    EXPECT_EQ(TraceListRow(analysis, 5, ',')[5], "–");
}

TEST(TraceList, ConditionsAreTitledAndSummedUp) {
    const TraceAnalysis analysis = Analysed();
    ASSERT_EQ(analysis.conditions.size(), 2u);
    const Condition& replicates = analysis.conditions[0];
    EXPECT_EQ(ConditionTitle(replicates, ','), "25 °C");
    EXPECT_EQ(ConditionSummary(analysis, replicates, ','),
              "k = " + RateText(replicates.k, ',') + " 1/s, 95-%-Intervall " +
                  RateIntervalText(replicates.k.ci95, replicates.k, ',') + ", aus 3 Kurven");
    Condition withConcentration = replicates;
    withConcentration.celsius = 25.5;
    withConcentration.concentration = 0.002;
    EXPECT_EQ(ConditionTitle(withConcentration, '.'), "25.5 °C, c = 0.002 mol/L");
}

TEST(TraceList, SignalIsTitledAsTheTableNamesIt) {
    EXPECT_EQ(SignalTitle(ReadTraceTable("t in ms;Absorbanz in mAU;T\n0;1;25\n")), "Absorbanz in mAU");
    EXPECT_EQ(SignalTitle(TraceTable{}), "Signal");
}

TEST(TraceList, HandOverReadsBackAsTheConditionsKWithTheirErrors) {
    const TraceAnalysis analysis = Analysed();
    ASSERT_EQ(analysis.eyringPoints.size(), 2u);
    for (const char separator : {',', '.'}) {
        const std::string text = EyringTableText(analysis, separator);
        EXPECT_EQ(text.substr(0, text.find('\n')), "T in °C\tk in 1/s\tu(k)");
        const analysis::MeasurementTable read = analysis::ReadMeasurementTable(text, separator);
        ASSERT_EQ(read.lines.size(), 2u);
        for (std::size_t i = 0; i < read.lines.size(); ++i) {
            const analysis::Point& point = analysis.eyringPoints[i];
            const auto number = [&](analysis::Column column) {
                return numtext::ParseAndRound(*read.lines[i].Cell(column), separator);
            };
            EXPECT_EQ(number(analysis::Column::Temperature), point.celsius);
            EXPECT_EQ(number(analysis::Column::Rate), point.k);  // to the bit
            EXPECT_EQ(number(analysis::Column::RateUncertainty), point.uK);
        }
    }
    EXPECT_THROW(EyringTableText(AnalyseTraces({}), ','), analysis::InputError);  // nothing to hand over is said
}

}  // namespace
}  // namespace traces
