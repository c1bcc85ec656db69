#include "Bits.h"
#include "Inverse.h"

#include <analysis/Fit.h>
#include <analysis/InputError.h>

#include <calc/RateFormulas.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace analysis;

namespace {

// k by the window's own formula at 0, 10, ..., 90 °C: exact data for its constants.
std::vector<Point> WindowRates(double dH, double dS, int count = 10) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const double celsius = 10.0 * i;
        points.push_back({celsius, calc::RateFromEnthalpyEntropy(dH, dS, celsius)});
    }
    return points;
}

// Noise-free data give the true parameters in every Eyring method, with errors
// that are rounding noise, R² = 1 and the same line on the Eyring plot.
TEST(Fit, EveryEyringMethodGivesTheTrueParametersOfExactData) {
    const struct {
        double dH, dS;
        const char* why;
    } cases[] = {
        {80, -50, "the window's example"},
        {20, 50, "fast, positive entropy"},
        {150, -150, "slow, k down to 1e-20"},
        {0, 0, "k = kB T / h"},
    };
    for (const auto& c : cases) {
        const std::vector<Point> points = WindowRates(c.dH, c.dS);
        for (Method method : {Method::Eyring, Method::Gibbs, Method::Nonlinear, Method::Relative}) {
            SCOPED_TRACE(std::string(MethodName(method)) + ": " + c.why);
            const FitResult fit = Fit(points, method);
            EXPECT_NEAR(fit.parameters[0].value, c.dH, 1e-9) << Bits(fit.parameters[0].value);
            EXPECT_NEAR(fit.parameters[1].value, c.dS, 1e-8) << Bits(fit.parameters[1].value);
            EXPECT_LT(*fit.parameters[0].se, 1e-9);
            EXPECT_LT(*fit.parameters[1].se, 1e-8);
            EXPECT_NEAR(fit.r2, 1, 1e-12);
            EXPECT_NEAR(fit.dG.estimate.value, c.dH - (45 + CelsiusOffset) * c.dS / 1000, 1e-9);
            EXPECT_NEAR(fit.EyringLine(InverseKelvin(33)), EyringOrdinate({33, calc::RateFromEnthalpyEntropy(c.dH, c.dS, 33)}), 1e-11);
            EXPECT_LT(*fit.EyringBand(InverseKelvin(33)), 1e-10);
        }
    }
}

TEST(Fit, ArrheniusGivesTheTrueParametersOfExactArrheniusData) {
    const double Ea = 75, lnA = 25, R = ArdelvikConstants.gasConstant;
    std::vector<Point> points;
    for (double celsius : {0.0, 15.0, 30.0, 45.0, 60.0})
        points.push_back({celsius, std::exp(lnA - 1000 * Ea / (R * (celsius + CelsiusOffset)))});
    const FitResult fit = Fit(points, Method::Arrhenius);
    EXPECT_NEAR(fit.parameters[0].value, Ea, 1e-10);
    EXPECT_NEAR(fit.parameters[1].value, lnA, 1e-12);
    EXPECT_LT(*fit.parameters[0].se, 1e-10);
    // dG from the fitted k at 30 °C, by the rate equation.
    EXPECT_NEAR(fit.GibbsEnergyAt(30).estimate.value, GibbsEnergyFromRate(points[2].k, 30), 1e-10);
}

// Ea = dH + R TK and ln A = 1 + ln(kB TK / h) + dS/R hold at one temperature; an
// Arrhenius line through Eyring data from 0 to 90 °C bends a little against them
// (by some 0.04 kJ/mol in Ea at the middle), and its dG and line stay as close.
TEST(Fit, ArrheniusOfEyringDataAgreesAtTheMiddleTemperature) {
    const FitResult fit = Fit(WindowRates(80, -50), Method::Arrhenius);
    const double R = ArdelvikConstants.gasConstant, TK = 45 + CelsiusOffset;
    EXPECT_NEAR(fit.parameters[0].value, 80 + R * TK / 1000, 0.05);
    EXPECT_NEAR(fit.parameters[1].value, 1 + ArdelvikConstants.lnBoltzmannOverPlanck + std::log(TK) - 50 / R, 0.02);
    EXPECT_NEAR(fit.dG.estimate.value, 80 + TK * 50 / 1000, 0.02);
    for (double celsius : {0.0, 45.0, 90.0})
        EXPECT_NEAR(fit.EyringLine(InverseKelvin(celsius)),
                    EyringOrdinate({celsius, calc::RateFromEnthalpyEntropy(80, -50, celsius)}), 0.01);
}

TEST(Fit, CodataConstantsFitTheirOwnExactData) {
    const Constants& c = Codata2018;
    std::vector<Point> points;
    for (double celsius : {5.0, 25.0, 45.0})
        points.push_back({celsius, (celsius + CelsiusOffset) *
                                       std::exp(c.lnBoltzmannOverPlanck - 50 / c.gasConstant -
                                                80000 / (c.gasConstant * (celsius + CelsiusOffset)))});
    const FitResult fit = Fit(points, Method::Nonlinear, {.constants = c});
    EXPECT_EQ(fit.constants.name, "codata2018");
    EXPECT_NEAR(fit.parameters[0].value, 80, 1e-9);
    EXPECT_NEAR(fit.parameters[1].value, -50, 1e-8);
    // The window's constants read the same data with a slightly different dS.
    EXPECT_GT(std::fabs(Fit(points, Method::Nonlinear).parameters[1].value + 50), 1e-4);
}

// Two points: the line through them, the same in every Eyring method, and no
// error of any kind.
TEST(Fit, TwoPointsAreSolvedExactlyWithoutErrors) {
    const std::vector<Point> points{{25, 1.4658153e-4}, {35, 4.3175088e-4}};
    const Activation exact = ActivationFromTwoRates(points[0], points[1]);
    for (Method method : ComparedMethods) {
        SCOPED_TRACE(MethodName(method));
        const FitResult fit = Fit(points, method);
        EXPECT_EQ(fit.n, 2);
        if (method != Method::Arrhenius) {
            EXPECT_NEAR(fit.parameters[0].value, exact.dH, 1e-9);
            EXPECT_NEAR(fit.parameters[1].value, exact.dS, 1e-8);
        }
        for (const Estimate& e : fit.parameters) {
            EXPECT_FALSE(e.se);
            EXPECT_FALSE(e.ci95);
        }
        EXPECT_FALSE(fit.covariance);
        EXPECT_FALSE(fit.correlation);
        EXPECT_FALSE(fit.dG.estimate.se);
        EXPECT_FALSE(fit.EyringBand(InverseKelvin(30)));
        EXPECT_EQ(fit.t95, 0);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(std::exp(fit.LnRateAt(points[i].celsius)), points[i].k, points[i].k * 1e-12);
    }
}

// Points with a rising relative scatter: the unweighted fit follows the large k
// and the relative one every point alike. Each is the minimum of its own sum of
// squares, not of the other's.
double SumOfSquares(const FitResult& at, const std::vector<Point>& points, bool relative) {
    double sum = 0;
    for (const Point& p : points) {
        const double r = p.k - std::exp(at.LnRateAt(p.celsius));
        sum += relative ? std::pow(r / p.k, 2) : r * r;
    }
    return sum;
}

FitResult Shifted(FitResult fit, int index, double by) {
    fit.parameters[index].value += by;
    return fit;
}

TEST(Fit, EachWeightingIsTheMinimumOfItsOwnSumOfSquares) {
    std::vector<Point> points = WindowRates(80, -50);
    const double scatter[] = {0.02, -0.03, 0.01, 0.04, -0.02, -0.05, 0.03, 0.06, -0.08, 0.1};
    for (std::size_t i = 0; i < points.size(); ++i) points[i].k *= 1 + scatter[i];

    const FitResult nonlinear = Fit(points, Method::Nonlinear);
    const FitResult relative = Fit(points, Method::Relative);
    for (const auto& [fit, isRelative] : {std::pair{nonlinear, false}, std::pair{relative, true}}) {
        SCOPED_TRACE(MethodName(fit.method));
        const double minimum = SumOfSquares(fit, points, isRelative);
        for (int index : {0, 1})
            for (double by : {-1e-4, 1e-4}) EXPECT_GT(SumOfSquares(Shifted(fit, index, by), points, isRelative), minimum);
    }
    EXPECT_LT(SumOfSquares(relative, points, true), SumOfSquares(nonlinear, points, true));
    EXPECT_LT(SumOfSquares(nonlinear, points, false), SumOfSquares(relative, points, false));
    // The relative residuals are relative: their squares sum to its minimum.
    double sum = 0;
    for (double r : relative.residuals) sum += r * r;
    EXPECT_NEAR(sum, SumOfSquares(relative, points, true), 1e-15);
}

TEST(Fit, EachFitsEveryMethodInOrder) {
    const std::vector<MethodFit> fits = FitEach(WindowRates(80, -50), AllMethods, {.gibbsCelsius = 25});
    ASSERT_EQ(fits.size(), AllMethods.size());
    for (std::size_t i = 0; i < fits.size(); ++i) {
        EXPECT_EQ(fits[i].method, AllMethods[i]);
        ASSERT_TRUE(fits[i].result) << fits[i].failure;
        EXPECT_EQ(fits[i].result->dG.celsius, 25);
        EXPECT_EQ(fits[i].result->residuals.size(), 10u);
        EXPECT_EQ(fits[i].result->constants.name, "ardelvik");
    }
}

TEST(Fit, EachMethodFailsAlone) {
    // Three points: enough for the straight methods, too few for the curved one.
    const std::vector<Point> three = {{25, 1.4658153e-4}, {35, 4.3175088e-4}, {45, 1.2e-3}};
    const std::vector<MethodFit> fits = FitEach(three, AllMethods);
    for (const MethodFit& fit : fits) {
        SCOPED_TRACE(MethodName(fit.method));
        EXPECT_EQ(fit.result.has_value(), fit.method != Method::HeatCapacity);
    }
    EXPECT_EQ(fits.back().failure, "Zu wenige Messpunkte: 3; diese Anpassung braucht mindestens vier");
}

TEST(Fit, RejectsWhatAdmitsNoFit) {
    const struct {
        std::vector<Point> points;
        const char* message;
    } cases[] = {
        {{}, "Zu wenige Messpunkte: 0; eine Anpassung braucht mindestens zwei"},
        {{{25, 1e-3}}, "Zu wenige Messpunkte: 1; eine Anpassung braucht mindestens zwei"},
        {{{25, 1e-3}, {25, 2e-3}, {25, 3e-3}},
         "Alle Temperaturen sind gleich; eine Anpassung braucht mindestens zwei verschiedene"},
        {{{25, 1e-3}, {35, 0}}, "Punkt 2: k muss größer als 0 sein"},
        {{{25, 1e-3}, {35, -1e-3}}, "Punkt 2: k muss größer als 0 sein"},
        {{{-273.15, 1e-3}, {35, 1e-3}}, "Punkt 1: T muss über -273.15 °C liegen"},
        {{{-300, 1e-3}, {35, 1e-3}}, "Punkt 1: T muss über -273.15 °C liegen"},
    };
    for (const auto& c : cases)
        for (Method method : ComparedMethods) {
            SCOPED_TRACE(std::string(MethodName(method)) + ": " + c.message);
            try {
                Fit(c.points, method);
                ADD_FAILURE() << "no InputError";
            } catch (const InputError& error) {
                EXPECT_EQ(error.Message(), c.message);
                EXPECT_EQ(error.Line(), 0);
            }
        }
}

// Data at the edges of the Number range end in an error, never in a result with
// inf or nan in it.
TEST(Fit, ExtremeDataEndInAnErrorNotInInfinities) {
    const std::vector<Point> points{{-273.14999999, 1e-300}, {1e300, 1e300}, {25, 1}};
    for (Method method : ComparedMethods) {
        SCOPED_TRACE(MethodName(method));
        try {
            Fit(points, method);
            ADD_FAILURE() << "no InputError";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Message(), "Die Anpassung '" + std::string(MethodName(method)) + "' überschreitet den Zahlenbereich");
        }
    }
}

TEST(Fit, MethodNamesRoundTrip) {
    for (Method method : AllMethods) EXPECT_EQ(MethodByName(MethodName(method)), method);
    EXPECT_EQ(MethodName(Method::Relative), "relative");
    EXPECT_FALSE(MethodByName("all"));
    EXPECT_FALSE(MethodByName("Eyring"));
    EXPECT_EQ(InfoOf(Method::Arrhenius).parameters[1].id, "lnA");
    EXPECT_EQ(InfoOf(Method::Gibbs).parameters[1].unit, "J/(mol K)");
    EXPECT_EQ(MethodByName("heat-capacity"), Method::HeatCapacity);
}

TEST(Constants, LookUpByExactName) {
    EXPECT_EQ(ConstantsByName("ardelvik"), &ArdelvikConstants);
    EXPECT_EQ(ConstantsByName("codata2018"), &Codata2018);
    EXPECT_EQ(ConstantsByName("CODATA2018"), nullptr);
    EXPECT_EQ(ConstantsByName(""), nullptr);
    // R = NA kB and ln(kB/h) of the exact 2019 SI values.
    EXPECT_DOUBLE_EQ(Codata2018.gasConstant, 6.02214076e23 * 1.380649e-23);
    EXPECT_DOUBLE_EQ(Codata2018.lnBoltzmannOverPlanck, std::log(1.380649e-23 / 6.62607015e-34));
}

}  // namespace
