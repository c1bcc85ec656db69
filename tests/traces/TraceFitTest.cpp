// Each model recovers the k it was simulated with, and the fit's side
// results say what they should: dead time, the F test, the runs test, faults.
#include <traces/TraceFit.h>

#include <analysis/InputError.h>

#include "Statistics.h"

#include "Simulated.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace traces;
using namespace traces::testing;

namespace {

Trace Curve(const std::function<double(double)>& y, double end, int points, double sigma, std::uint64_t seed) {
    analysis::NormalVariate noise(seed);
    Trace trace{.name = "A"};
    for (int i = 0; i < points; ++i) {
        const double t = end * i / (points - 1);
        trace.t.push_back(t);
        trace.y.push_back(y(t) + sigma * noise());
    }
    return trace;
}

struct Recovery {
    const char* why;
    Trace trace;
    TraceOptions options;
    double k;
    std::string unit;
};

TEST(TraceFit, EveryModelRecoversItsK) {
    const Recovery cases[] = {
        {"exp1 decay", Curve([](double t) { return 0.1 + 0.9 * std::exp(-0.5 * t); }, 10, 200, 1e-3, 1), {}, 0.5, "1/s"},
        {"exp1 rise, t starting late", Curve([](double t) { return 2 - 1.5 * std::exp(-30 * (t + 0.01)); }, 0.2, 200, 1e-3, 2), {}, 30, "1/s"},
        {"exp1, y∞ given", Curve([](double t) { return 0.1 + 0.9 * std::exp(-0.5 * t); }, 10, 200, 1e-3, 3), {.yInfinity = 0.1}, 0.5, "1/s"},
        {"exp2, k₁ the faster", Curve([](double t) { return 0.1 + 0.5 * std::exp(-0.3 * t) + 0.4 * std::exp(-3 * t); }, 20, 400, 1e-4, 4), {.model = Model::Exp2}, 3, "1/s"},
        {"second-order, k from k' and c₀", Curve([](double t) { return 0.2 + 0.8 / (1 + 0.4 * t); }, 30, 200, 1e-3, 5), {.model = Model::SecondOrder, .initialConcentration = 2e-3}, 200, "L/(mol·s)"},
        {"initial rate, decaying", Curve([](double t) { return 1 - 0.05 * t; }, 100, 200, 1e-3, 6), {.model = Model::InitialRate, .initialFraction = 0.2}, 0.05, "Signal/s"},
    };
    for (const Recovery& c : cases) {
        const TraceFit fit = FitTrace(c.trace, c.options);
        ASSERT_TRUE(fit.k.se) << c.why;
        EXPECT_NEAR(fit.k.value, c.k, 4 * *fit.k.se) << c.why;
        EXPECT_LT(*fit.k.se, 0.01 * c.k) << c.why;
        EXPECT_EQ(fit.kUnit, c.unit) << c.why;
        ASSERT_TRUE(fit.kProfile) << c.why;
        EXPECT_LT(fit.kProfile->low, fit.k.value) << c.why;
        EXPECT_GT(fit.kProfile->high, fit.k.value) << c.why;
        EXPECT_EQ(fit.fitted.size(), c.trace.t.size()) << c.why;
    }
}

// Four points and one degree of freedom: t₀.₉₇₅ = 12.7 puts the threshold above
// anything S(k) reaches, so there is no profile interval (the fuzz target's find).
TEST(TraceFit, AProfileThatNeverReachesItsThresholdIsEmpty) {
    const TraceFit fit = FitTrace({.name = "kurz", .t = {0, 0.5, 1, 1.5}, .y = {1, 0.8, 0.65, 0.5}});
    EXPECT_FALSE(fit.kProfile);
    EXPECT_TRUE(std::isfinite(fit.k.value));
}

TEST(TraceFit, DeadTimeAndLeftPointsAreNotFitted) {
    Trace trace = Curve([](double t) { return std::exp(-2 * t); }, 3, 100, 1e-3, 7);
    for (std::size_t i = 0; i < 5; ++i) trace.y[i] = 5;  // the mixing's spike
    trace.left.assign(trace.t.size(), false);
    trace.left[50] = true;
    const double deadTime = trace.t[5];
    const TraceFit fit = FitTrace(trace, {.deadTime = deadTime});
    EXPECT_EQ(fit.n, 94);
    EXPECT_EQ(fit.leftOut, 6);
    EXPECT_FALSE(fit.inFit[4]);
    EXPECT_FALSE(fit.inFit[50]);
    EXPECT_NEAR(fit.k.value, 2, 4 * *fit.k.se);
    EXPECT_NEAR(fit.residuals[0], 5 - fit.fitted[0], 1e-15);  // shown for every point
}

TEST(TraceFit, TheTestsSayWhatTheResidualsShow) {
    const Trace mono = Curve([](double t) { return 0.1 + 0.9 * std::exp(-0.5 * t); }, 10, 200, 1e-3, 8);
    const Trace two = Curve([](double t) { return 0.1 + 0.5 * std::exp(-0.3 * t) + 0.4 * std::exp(-3 * t); }, 20, 200, 1e-3, 9);
    const TraceFit fitMono = FitTrace(mono), fitTwo = FitTrace(two);
    ASSERT_TRUE(fitMono.exp1VsExp2 && fitTwo.exp1VsExp2);
    EXPECT_GT(fitMono.exp1VsExp2->p, 0.05);
    EXPECT_LT(fitTwo.exp1VsExp2->p, 1e-6);
    EXPECT_LT(fitTwo.exp1VsExp2->aicc2, fitTwo.exp1VsExp2->aicc1);
    EXPECT_GT(fitMono.runs.p, 0.05);
    EXPECT_LT(fitTwo.runs.p, 1e-6);  // a second exponential left in the residuals: few long runs
    EXPECT_LT(fitTwo.runs.z, 0);
}

TEST(TraceFit, RunsTestOfSigns) {
    // ++++−−−−: 2 runs where 5 are expected, variance 2·16·24/(64·7) = 1.7143,
    // z = −3/√1.7143 = −2.2913, p = 2·Φ(z) = 0.0219467710 (mpmath); zeros skipped.
    const std::vector<double> residuals{1, 2, 0, 1, 3, -1, -2, -1, -1};
    const RunsTest test = RunsOf(residuals);
    EXPECT_EQ(test.runs, 2);
    EXPECT_EQ(test.positive, 4);
    EXPECT_EQ(test.negative, 4);
    EXPECT_NEAR(test.z, -2.291287847, 1e-9);
    EXPECT_NEAR(test.p, 0.0219467710032468, 1e-12);
}

struct Fault {
    const char* why;
    Trace trace;
    TraceOptions options;
    const char* message;
};

TEST(TraceFit, FaultsNameTheTrace) {
    const Fault faults[] = {
        {"too few points", {.name = "A", .t = {0, 1, 2}, .y = {1, 0.5, 0.3}}, {}, "Kurve 'A': zu wenige Punkte für exp1: 3, gebraucht werden mindestens 4"},
        {"lengths differ", {.name = "B", .t = {0, 1}, .y = {1}}, {}, "Kurve 'B': t und Signal sind verschieden lang"},
        {"all times equal", {.name = "C", .t = {1, 1, 1, 1, 1}, .y = {1, 2, 3, 4, 5}}, {}, "Kurve 'C': alle Zeiten sind gleich"},
        {"dead time leaves too few", {.name = "D", .t = {0, 1, 2, 3, 4}, .y = {1, 0.5, 0.3, 0.2, 0.1}}, {.deadTime = 2}, "Kurve 'D': zu wenige Punkte für exp1: 3, gebraucht werden mindestens 4"},
        {"bad fraction", {.name = "E", .t = {0, 1, 2}, .y = {1, 2, 3}}, {.model = Model::InitialRate, .initialFraction = 0}, "Kurve 'E': der Anteil für initial-rate muss über 0 und höchstens 1 sein"},
        {"σ not positive", {.name = "F", .t = {0, 1, 2, 3}, .y = {1, 2, 3, 4}, .sigma = {1, 0, 1, 1}}, {}, "Kurve 'F': Punkt 2: σ muss größer als 0 sein"},
    };
    for (const Fault& fault : faults) {
        try {
            FitTrace(fault.trace, fault.options);
            ADD_FAILURE() << fault.why << ": no error";
        } catch (const analysis::InputError& error) {
            EXPECT_EQ(error.Message(), fault.message) << fault.why;
        }
    }
}

TEST(TraceFit, ModelNames) {
    for (Model model : AllModels) EXPECT_EQ(ModelByName(ModelName(model)), model);
    EXPECT_FALSE(ModelByName("Exp1"));
}

}  // namespace
