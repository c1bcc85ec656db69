// Monte Carlo intervals: reproducible to the bit by their seed, and for a
// linear fit close to the analytic interval they stand beside.
#include "NormalVariate.h"

#include <analysis/Fit.h>
#include <analysis/InputError.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace analysis;

namespace {

// std::bit_cast, which emscripten's C++ library lacks.
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::vector<Point> Dithionate() {
    const double celsius[] = {50, 55, 60, 65, 70, 75, 80, 85, 90};
    const double k[] = {9.54e-7, 1.91e-6, 3.76e-6, 7.33e-6, 1.38e-5, 2.56e-5, 4.71e-5, 8.43e-5, 1.47e-4};
    std::vector<Point> points;
    for (int i = 0; i < 9; ++i) points.push_back({celsius[i], k[i], 0.03 * k[i], 0.1});
    return points;
}

// The deviates are pinned to the bit: a processor or library that computes them
// otherwise fails here rather than giving other intervals unnoticed.
TEST(MonteCarlo, NormalDeviatesAreTheSameBitsEverywhere) {
    NormalVariate normal(1);
    const std::uint64_t expected[] = {
        0xbfa42c3b2b722170,  // -0.039399956754155308
        0xbfd8c1da014dda08,  // -0.38683176162103949
        0xbfcfdd85e535a47a,  // -0.24894784633514516
        0x3fe5fa75918ca312,  // 0.68682363917932521
        0xbfabfaac17196979,  // -0.054646852321371626
        0xbfe971d689089fdc,  // -0.79514624370949205
    };
    for (std::uint64_t bits : expected) EXPECT_EQ(BitsOf(normal()), bits);
}

TEST(MonteCarlo, PortableLogAgreesWithTheLibrary) {
    for (double x : {1e-300, 1e-10, 0.1, 0.5, 0.70710678118654746, 0.9999999, 1.0, 1.0000001, 2.0, 3.7, 1e10, 1e300})
        EXPECT_NEAR(PortableLog(x), std::log(x), 4e-16 * std::max(1.0, std::abs(std::log(x)))) << x;
}

TEST(MonteCarlo, DeviatesAreStandardNormal) {
    NormalVariate normal(7);
    double sum = 0, squares = 0;
    int beyond = 0;
    const int count = 200000;
    for (int i = 0; i < count; ++i) {
        const double z = normal();
        sum += z;
        squares += z * z;
        beyond += std::abs(z) > 1.959963984540054;
    }
    EXPECT_NEAR(sum / count, 0, 0.01);            // 4.5 standard errors
    EXPECT_NEAR(squares / count, 1, 0.015);
    EXPECT_NEAR(beyond / double(count), 0.05, 0.0025);
}

TEST(MonteCarlo, TheSameSeedGivesTheSameIntervals) {
    const FitOptions first{.monteCarloSamples = 300, .monteCarloSeed = 42};
    FitOptions other = first;
    other.monteCarloSeed = 43;
    for (Method method : {Method::Eyring, Method::Nonlinear}) {
        const FitResult a = Fit(Dithionate(), method, first), b = Fit(Dithionate(), method, first);
        const FitResult c = Fit(Dithionate(), method, other);
        ASSERT_EQ(a.monteCarlo.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(BitsOf(a.monteCarlo[i].low), BitsOf(b.monteCarlo[i].low));
            EXPECT_EQ(BitsOf(a.monteCarlo[i].high), BitsOf(b.monteCarlo[i].high));
            EXPECT_NE(a.monteCarlo[i].low, c.monteCarlo[i].low);
        }
    }
}

// For eyring, linear in ln k, the resampled parameters are nearly normal: their
// 95 % range lies within a few per cent of value ± 1.96 se.
TEST(MonteCarlo, AgreesWithTheAnalyticIntervalOfALinearFit) {
    const FitResult fit = Fit(Dithionate(), Method::Eyring, {.monteCarloSamples = 4000});
    for (std::size_t i = 0; i < 2; ++i) {
        const Interval analytic = *fit.parameters[i].ci95;
        const double half = (analytic.high - analytic.low) / 2;
        EXPECT_NEAR(fit.monteCarlo[i].low, analytic.low, 0.06 * half) << i;
        EXPECT_NEAR(fit.monteCarlo[i].high, analytic.high, 0.06 * half) << i;
    }
    EXPECT_TRUE(Fit(Dithionate(), Method::Eyring).monteCarlo.empty());
}

TEST(MonteCarlo, NeedsUncertainties) {
    std::vector<Point> points = Dithionate();
    for (Point& point : points) point.uK = point.uT = 0;
    try {
        Fit(points, Method::Eyring, {.monteCarloSamples = 10});
        ADD_FAILURE() << "no InputError";
    } catch (const InputError& error) {
        EXPECT_EQ(error.Message(), "Monte Carlo braucht Unsicherheiten: eine Spalte u(k) mit einem Wert für jeden Punkt");
    }
}

// monte_carlo=2**31-1 once grew a process to gigabytes before anything was said;
// the number is refused before the first draw.
TEST(MonteCarlo, NumberOfDrawsIsBoundedOnBothSides) {
    const struct {
        int samples;
        const char* message;
    } cases[] = {
        {-1, "Monte Carlo: die Zahl der Ziehungen muss 0 oder mehr sein"},
        {MaxMonteCarloSamples + 1, "Monte Carlo: die Zahl der Ziehungen darf höchstens 10000000 sein"},
        {std::numeric_limits<int>::max(), "Monte Carlo: die Zahl der Ziehungen darf höchstens 10000000 sein"},
    };
    for (const auto& c : cases) {
        try {
            Fit(Dithionate(), Method::Eyring, {.monteCarloSamples = c.samples});
            ADD_FAILURE() << "no InputError for " << c.samples;
        } catch (const InputError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_EQ(MonteCarloSamplesProblem(MaxMonteCarloSamples), "");
    EXPECT_EQ(MonteCarloSamplesProblem(std::numeric_limits<std::int64_t>::max()),
              "die Zahl der Ziehungen darf höchstens 10000000 sein");
}

struct Cancelled {};

// Asked before every draw; what it throws ends the fit, also every method's of
// FitEach, instead of becoming one method's failure.
TEST(MonteCarlo, CancellationIsCheckedBeforeEveryDraw) {
    int checks = 0;
    FitOptions options{.monteCarloSamples = 50};
    options.checkCancelled = [&] { ++checks; };
    Fit(Dithionate(), Method::HeatCapacity, options);
    EXPECT_EQ(checks, 50);

    checks = 0;
    options.checkCancelled = [&] {
        if (++checks == 7) throw Cancelled{};
    };
    EXPECT_THROW(Fit(Dithionate(), Method::Eyring, options), Cancelled);
    EXPECT_EQ(checks, 7);
    checks = 0;
    EXPECT_THROW(FitEach(Dithionate(), AllMethods, options), Cancelled);
    EXPECT_EQ(checks, 7);
}

}  // namespace
