// Do the 95 % intervals hold the true k in 95 % of simulated traces? 1,000
// exp1 traces with known k and noise, a fixed seed; the binomial's 95 % range
// for 1,000 draws at 0.95 is 93.6 % to 96.4 %, so 94–96 % is a tight check.
//
// The same traces fitted as a spreadsheet does, by the straight line
// ln(y − y∞) against t with y∞ known (the best case of that method; points at
// or below y∞ dropped, as the logarithm must), show what its intervals give.
#include <traces/Activation.h>
#include <traces/TraceFit.h>

#include "Simulated.h"

#include <gtest/gtest.h>

#include <Eigen/Core>
#include <Eigen/LU>

#include <cmath>

using namespace traces;
using namespace traces::testing;

namespace {

constexpr int Runs = 1000;

bool Holds(const analysis::Interval& interval, double value) { return interval.low <= value && value <= interval.high; }

// The slope's 95 % interval of ln(y − y∞) against t, by ordinary least squares.
analysis::Interval LinearisedInterval(const Trace& trace, double yinf) {
    std::vector<double> t, z;
    for (std::size_t i = 0; i < trace.t.size(); ++i)
        if (trace.y[i] > yinf) t.push_back(trace.t[i]), z.push_back(std::log(trace.y[i] - yinf));
    const auto n = static_cast<Eigen::Index>(t.size());
    Eigen::MatrixXd X(n, 2);
    Eigen::VectorXd y(n);
    for (Eigen::Index i = 0; i < n; ++i) X(i, 0) = t[static_cast<std::size_t>(i)], X(i, 1) = 1, y[i] = z[static_cast<std::size_t>(i)];
    const Eigen::Matrix2d inverse = (X.transpose() * X).inverse();
    const Eigen::Vector2d beta = inverse * X.transpose() * y;
    const double s2 = (y - X * beta).squaredNorm() / static_cast<double>(n - 2);
    const double half = 1.96 * std::sqrt(s2 * inverse(0, 0));
    return {-beta[0] - half, -beta[0] + half};
}

TEST(Coverage, Exp1IntervalsHoldTheTrueKIn95PercentAndTheLinearisedOnesDoNot) {
    const Curve curve{.k = 0.5};
    analysis::NormalVariate noise(20261217);
    int student = 0, profile = 0, linearised = 0;
    for (int run = 0; run < Runs; ++run) {
        const Trace trace = Simulate(curve, 25, noise);
        const TraceFit fit = FitTrace(trace, {.compareWithExp2 = false});
        student += Holds(*fit.k.ci95, curve.k);
        profile += fit.kProfile && Holds(*fit.kProfile, curve.k);
        linearised += Holds(LinearisedInterval(trace, curve.yinf), curve.k);
    }
    RecordProperty("student", student);
    RecordProperty("profile", profile);
    RecordProperty("linearised", linearised);
    EXPECT_GE(student, 940);
    EXPECT_LE(student, 960);
    EXPECT_GE(profile, 940);
    EXPECT_LE(profile, 960);
    // Noise that is constant in y is not constant in ln(y − y∞): the tail's
    // points, whose logarithms scatter widely, pull the line, and its intervals
    // miss the true k far more often than 5 %.
    EXPECT_LT(linearised, 900) << linearised;
}

TEST(Coverage, GlobalIntervalsHoldTheTrueActivationParametersIn95Percent) {
    const double dH = 70, dS = -30;
    const double temperatures[] = {15, 25, 35, 45, 55};
    analysis::NormalVariate noise(424242);
    int holdsH = 0, holdsS = 0;
    for (int run = 0; run < Runs; ++run) {
        std::vector<Trace> traces;
        for (double T : temperatures) traces.push_back(Simulate({.k = EyringK(dH, dS, T), .points = 60}, T, noise));
        const GlobalFit fit = FitGlobal(traces);
        holdsH += Holds(*fit.parameters[0].ci95, dH);
        holdsS += Holds(*fit.parameters[1].ci95, dS);
    }
    RecordProperty("dH", holdsH);
    RecordProperty("dS", holdsS);
    EXPECT_GE(holdsH, 940);
    EXPECT_LE(holdsH, 960);
    EXPECT_GE(holdsS, 940);
    EXPECT_LE(holdsS, 960);
}

}  // namespace
