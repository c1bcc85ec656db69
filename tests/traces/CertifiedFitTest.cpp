// Per-trace fits against NIST's Statistical Reference Datasets for nonlinear
// regression (https://www.itl.nist.gov/div898/strd/nls/nls_main.shtml), the
// sets whose model is one of ours, data and certified values copied from NIST's
// files:
//
//   Misra1a  y = b1·(1 − e^(−b2·x))     exp1 with y₀ = 0 given: y∞ = b1, k = b2
//   BoxBOD   y = b1·(1 − e^(−b2·x))     likewise, 6 points, "higher difficulty"
//   Misra1d  y = b1·b2·x/(1 + b2·x)      second-order with y₀ = 0: y∞ = b1, k' = b2
//
// NIST's standard deviations are ours: s·√((JᵀJ)⁻¹ᵢᵢ), s² = S/(n − p). Values,
// standard errors and the residual sum of squares agree to 6 significant digits.
#include <traces/TraceFit.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace traces;

namespace {

const std::vector<double> misraX{77.6, 114.9, 141.1, 190.8, 239.9, 289.0, 332.8, 378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0};
const std::vector<double> misraY{10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02, 44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78};

struct Certified {
    const char* name;
    Model model;
    std::vector<double> x, y;
    double b1, b1se, b2, b2se, sumOfSquares;
};

const Certified sets[] = {
    {"Misra1a", Model::Exp1, misraX, misraY, 2.3894212918E+02, 2.7070075241E+00, 5.5015643181E-04, 7.2668688436E-06,
     1.2455138894E-01},
    {"BoxBOD", Model::Exp1, {1, 2, 3, 5, 7, 10}, {109, 149, 149, 191, 213, 224}, 2.1380940889E+02, 1.2354515176E+01,
     5.4723748542E-01, 1.0455993237E-01, 1.1680088766E+03},
    {"Misra1d", Model::SecondOrder, misraX, misraY, 4.3736970754E+02, 3.6489174345E+00, 3.0227324449E-04,
     2.9334354479E-06, 5.6419295283E-02},
};

const Parameter& Named(const TraceFit& fit, std::string_view id) {
    for (const Parameter& parameter : fit.parameters)
        if (parameter.id == id) return parameter;
    throw std::runtime_error("no parameter " + std::string(id));
}

void ExpectSixDigits(double actual, double certified, const std::string& what) {
    EXPECT_NEAR(actual, certified, 5e-7 * std::abs(certified)) << what;
}

TEST(CertifiedFit, NistSetsOfOurModels) {
    for (const Certified& set : sets) {
        const TraceFit fit = FitTrace({.name = set.name, .t = set.x, .y = set.y}, {.model = set.model, .yStart = 0});
        const std::string name = set.name;
        const Parameter& yinf = Named(fit, "yinf");
        const Parameter& rate = fit.parameters.front();
        ExpectSixDigits(yinf.estimate.value, set.b1, name + " b1");
        ExpectSixDigits(*yinf.estimate.se, set.b1se, name + " se(b1)");
        ExpectSixDigits(rate.estimate.value, set.b2, name + " b2");
        ExpectSixDigits(*rate.estimate.se, set.b2se, name + " se(b2)");
        ExpectSixDigits(fit.sumOfSquares, set.sumOfSquares, name + " S");
        EXPECT_TRUE(Named(fit, "y0").given) << name;
        EXPECT_EQ(fit.degreesOfFreedom, static_cast<int>(set.x.size()) - 2) << name;
        // The profile interval holds the value and differs from the symmetric one
        // where the model is curved in k.
        ASSERT_TRUE(fit.kProfile) << name;
        EXPECT_LT(fit.kProfile->low, set.b2) << name;
        EXPECT_GT(fit.kProfile->high, set.b2) << name;
    }
}

// The profile interval's bounds against S(k) computed here apart from the
// library: with y₀ = 0 given, Misra1a's y∞ at a held k is Σyg/Σg² (g = 1 − e^(−kx)),
// and S at either bound is the threshold S_min·(1 + t²/(n − p)).
TEST(CertifiedFit, ProfileBoundsLieOnTheThreshold) {
    const TraceFit fit = FitTrace({.name = "Misra1a", .t = misraX, .y = misraY}, {.yStart = 0});
    const auto S = [](double k) {
        double yg = 0, gg = 0;
        for (std::size_t i = 0; i < misraX.size(); ++i) {
            const double g = 1 - std::exp(-k * misraX[i]);
            yg += misraY[i] * g, gg += g * g;
        }
        double sum = 0;
        for (std::size_t i = 0; i < misraX.size(); ++i) {
            const double r = misraY[i] - yg / gg * (1 - std::exp(-k * misraX[i]));
            sum += r * r;
        }
        return sum;
    };
    const double threshold = fit.sumOfSquares * (1 + fit.t95 * fit.t95 / fit.degreesOfFreedom);
    ASSERT_TRUE(fit.kProfile);
    EXPECT_NEAR(S(fit.kProfile->low), threshold, 1e-9 * threshold);
    EXPECT_NEAR(S(fit.kProfile->high), threshold, 1e-9 * threshold);
}

}  // namespace
