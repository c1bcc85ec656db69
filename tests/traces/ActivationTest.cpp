// From traces to ΔH‡ and ΔS‡: the replicates combined, the pseudo-first-order
// line, and the global fit against the two-step one on simulated traces.
#include <traces/Activation.h>
#include <traces/Conditions.h>

#include "Simulated.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace traces;
using namespace traces::testing;

namespace {

FittedTrace Replicate(double celsius, double k, double se, std::optional<double> c = std::nullopt) {
    return {"", celsius, c, {k, se, std::nullopt}};
}

TEST(Conditions, ReplicatesCombinedScatterSaidOutliersFlagged) {
    const std::vector<FittedTrace> traces{
        Replicate(25, 0.10, 0.01), Replicate(35, 0.30, 0.01), Replicate(25, 0.12, 0.01),          // scatter √2 beyond
        Replicate(35, 0.30, 0.01), Replicate(35, 0.301, 0.01), Replicate(35, 0.50, 0.01),         // one far off
        Replicate(45, 0.7, 0.02),
    };
    const std::vector<Condition> conditions = CombineReplicates(traces);
    ASSERT_EQ(conditions.size(), 3u);
    const Condition& at25 = conditions[0];
    EXPECT_EQ(at25.members, (std::vector<std::size_t>{0, 2}));
    EXPECT_NEAR(at25.k.value, 0.11, 1e-15);
    EXPECT_NEAR(at25.internal, 0.01 / std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(*at25.reducedChiSquare, 2, 1e-12);
    EXPECT_TRUE(at25.scatterExceeds);
    EXPECT_NEAR(*at25.k.se, 0.01, 1e-15);
    EXPECT_EQ(at25.outliers, (std::vector<bool>{false, false}));  // two say nothing of which is off
    const Condition& at35 = conditions[1];
    EXPECT_EQ(at35.outliers, (std::vector<bool>{false, false, false, true}));
    EXPECT_NEAR(at35.k.value, (0.30 + 0.30 + 0.301 + 0.50) / 4, 1e-15);  // flagged, not dropped
    const Condition& at45 = conditions[2];
    EXPECT_FALSE(at45.reducedChiSquare);
    EXPECT_NEAR(*at45.k.se, 0.02, 1e-15);
}

TEST(Conditions, PseudoFirstOrderLine) {
    // k_obs = 0.05 + 120·[S] exactly at 25 °C; one concentration at 35 °C gives no line.
    std::vector<FittedTrace> traces;
    for (double c : {1e-3, 2e-3, 4e-3}) traces.push_back(Replicate(25, 0.05 + 120 * c, 1e-3, c));
    traces.push_back(Replicate(35, 0.5, 1e-3, 1e-3));
    const std::vector<PseudoFirstOrder> lines = FitPseudoFirstOrder(CombineReplicates(traces));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].concentrations, 3);
    EXPECT_NEAR(lines[0].k2.value, 120, 1e-9);
    EXPECT_NEAR(lines[0].kReverse.value, 0.05, 1e-12);
    // se of the slope: 1/√(Σw(c − c̄)²) with w = 10⁶, c̄ = 7/3·10⁻³.
    const double sxx = 1e6 * (std::pow(1e-3 - 7e-3 / 3, 2) + std::pow(2e-3 - 7e-3 / 3, 2) + std::pow(4e-3 - 7e-3 / 3, 2));
    EXPECT_NEAR(*lines[0].k2.se, 1 / std::sqrt(sxx), 1e-9);
    EXPECT_FALSE(lines[0].scatterExceeds);
}

TEST(Activation, GlobalRecoversKnownParametersAndAgreesWithTwoSteps) {
    const double dH = 65, dS = -40;
    analysis::NormalVariate noise(7);
    std::vector<Trace> traces;
    std::vector<FittedTrace> fitted;
    for (double T : {10.0, 20.0, 30.0, 40.0, 50.0})
        for (int replicate = 0; replicate < 3; ++replicate) {
            traces.push_back(Simulate({.k = EyringK(dH, dS, T), .sigma = 0.005}, T, noise));
            const TraceFit fit = FitTrace(traces.back());
            fitted.push_back({traces.back().name, T, std::nullopt, fit.k});
        }
    const GlobalFit global = FitGlobal(traces);
    EXPECT_EQ(global.traces.size(), 15u);
    EXPECT_EQ(global.degreesOfFreedom, 15 * 100 - 2 - 30);
    EXPECT_LE(global.parameters[0].ci95->low, dH);
    EXPECT_GE(global.parameters[0].ci95->high, dH);
    EXPECT_LE(global.parameters[1].ci95->low, dS);
    EXPECT_GE(global.parameters[1].ci95->high, dS);
    EXPECT_NEAR(global.residualSd, 0.005, 0.0005);

    const std::vector<Condition> conditions = CombineReplicates(fitted);
    const std::vector<analysis::Point> points = EyringPoints(conditions, {});
    ASSERT_EQ(points.size(), 5u);
    const analysis::FitResult twoStep = analysis::Fit(points, analysis::Method::Eyring);
    EXPECT_TRUE(twoStep.weighted);
    EXPECT_LE(twoStep.parameters[0].ci95->low, dH);
    EXPECT_GE(twoStep.parameters[0].ci95->high, dH);
    for (const Agreement& agreement : Compare(global, twoStep)) EXPECT_TRUE(agreement.agrees) << agreement.id;
    // One fit of all points pins ΔH‡ at least as well as five k's do.
    EXPECT_LE(*global.parameters[0].se, *twoStep.parameters[0].se * 1.1);
}

TEST(Activation, GlobalWithHeatCapacityAndItsFaults) {
    analysis::NormalVariate noise(11);
    std::vector<Trace> traces;
    for (double T : {10.0, 20.0, 30.0, 40.0, 50.0}) traces.push_back(Simulate({.k = EyringK(70, -20, T)}, T, noise));
    const GlobalFit fit = FitGlobal(traces, {.heatCapacity = true});
    ASSERT_EQ(fit.parameters.size(), 3u);
    EXPECT_NEAR(fit.referenceCelsius, 30, 1e-12);
    EXPECT_LE(fit.parameters[2].ci95->low, 0);  // no ΔCp‡ simulated
    EXPECT_GE(fit.parameters[2].ci95->high, 0);

    traces.push_back({.name = "kurz", .celsius = 20, .t = {0, 1}, .y = {1, 0.5}});
    const GlobalFit withShort = FitGlobal(traces);
    ASSERT_EQ(withShort.leftOut.size(), 1u);
    EXPECT_EQ(withShort.leftOut[0].first, 5u);
    EXPECT_EQ(withShort.leftOut[0].second, "Kurve 'kurz': zu wenige Punkte für exp1: 2, gebraucht werden mindestens 4");

    const std::vector<Trace> oneTemperature{traces[0], traces[0]};
    try {
        FitGlobal(oneTemperature);
        FAIL() << "no error";
    } catch (const analysis::InputError& error) {
        EXPECT_EQ(error.Message(), "Die globale Anpassung braucht Kurven bei mindestens zwei Temperaturen");
    }
}

}  // namespace
