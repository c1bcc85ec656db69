// Curved Eyring plots: dH and dS changing with T by a heat capacity of
// activation. The references come from SciPy (/usr/bin/python3):
//
//   fh = lambda T, dH, dS, dCp: exp(L + ln T - 1000 dH/(R T) + dS/R
//                                   + dCp (ln(T/T0) - (T - T0)/T)/R)
//   p3, cov3 = curve_fit(fh, T, k, sigma=k, jac=…)   # weights 1/k², s² scaled,
//   p2, _    = curve_fit(straight, T, k, sigma=k)    # the analytic Jacobian; dCp = 0
//   S = sum(((k - fit)/k)**2);  F = (S2 - S3)/(S3/(n - 3));  stats.f.sf(F, 1, n - 3)
//   AICc = n ln(S/n) + 2K + 2K(K + 1)/(n - K - 1), K the parameters
//   weighted: sigma=u, absolute_sigma=True, S = χ²
#include <analysis/Fit.h>
#include <analysis/FitText.h>
#include <analysis/InputError.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace analysis;

namespace {

constexpr double R = ArdelvikConstants.gasConstant;

// k of dH, dS at T0 and dCp, by the definition of Fit.h.
double CurvedRate(double dH, double dS, double dCp, double celsius, double referenceCelsius) {
    const double T = celsius + CelsiusOffset, T0 = referenceCelsius + CelsiusOffset;
    const double dHT = 1000 * dH + dCp * (T - T0), dST = dS + dCp * std::log(T / T0);
    return std::exp(ArdelvikConstants.lnBoltzmannOverPlanck + std::log(T) - (dHT - T * dST) / (R * T));
}

// An enzyme-like curve: dH 50 kJ/mol, dS -30 J/(mol K) at 25 °C, dCp -1500 J/(mol K), 5 to 45 °C.
std::vector<Point> Curved(double scatter = 0, double relativeU = 0) {
    std::vector<Point> points;
    for (int i = 0; i < 9; ++i) {
        const double k = CurvedRate(50, -30, -1500, 5.0 + 5 * i, 25) * (1 + scatter * (i % 2 ? -1 : 1));
        points.push_back({5.0 + 5 * i, k, relativeU * k});
    }
    return points;
}

const std::vector<Point> dithionate = {
    {50.0, 9.54e-7}, {55.0, 1.91e-6}, {60.0, 3.76e-6}, {65.0, 7.33e-6}, {70.0, 1.38e-5},
    {75.0, 2.56e-5}, {80.0, 4.71e-5}, {85.0, 8.43e-5}, {90.0, 1.47e-4},
};

void ExpectRelative(double value, double expected, double tolerance) {
    EXPECT_NEAR(value, expected, tolerance * std::abs(expected));
}

TEST(HeatCapacity, RecoversExactDataToSixDigits) {
    const struct {
        const char* why;
        double relativeU;
        std::optional<double> reference;
    } cases[] = {
        {"T0 the middle of 5 to 45 °C by default", 0, std::nullopt},
        {"T0 given", 0, 25.0},
        {"weighted by uncertainties", 0.02, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const FitResult fit = Fit(Curved(0, c.relativeU), Method::HeatCapacity, {.referenceCelsius = c.reference});
        ASSERT_EQ(fit.parameters.size(), 3u);
        EXPECT_EQ(fit.referenceCelsius, 25);
        ExpectRelative(fit.parameters[0].value, 50, 5e-7);
        ExpectRelative(fit.parameters[1].value, -30, 5e-7);
        ExpectRelative(fit.parameters[2].value, -1500, 5e-7);
        ASSERT_TRUE(fit.correlations);
        EXPECT_EQ(fit.correlations->size(), 3);
        EXPECT_EQ((*fit.correlations)(2, 2), 1);
        EXPECT_EQ((*fit.correlations)(0, 2), (*fit.correlations)(2, 0));
    }
}

// The curve, not a line, gives dG, dH and dS at the asked temperature and the
// fitted line on the Eyring plot.
TEST(HeatCapacity, EverythingAtATemperatureFollowsTheCurve) {
    const FitResult fit = Fit(Curved(), Method::HeatCapacity, {.gibbsCelsius = 10});
    const double T = 10 + CelsiusOffset, T0 = 25 + CelsiusOffset;
    ASSERT_TRUE(fit.activation);
    EXPECT_EQ(fit.activation->celsius, 10);
    ExpectRelative(fit.activation->dH.value, 50 - 1.5 * (T - T0), 1e-6);
    ExpectRelative(fit.activation->dS.value, -30 - 1500 * std::log(T / T0), 1e-6);
    ExpectRelative(fit.dG.estimate.value, fit.activation->dH.value - T * fit.activation->dS.value / 1000, 1e-9);
    for (double celsius : {5.0, 17.5, 45.0})
        EXPECT_NEAR(fit.EyringLine(InverseKelvin(celsius)),
                    std::log(CurvedRate(50, -30, -1500, celsius, 25) / (celsius + CelsiusOffset)), 1e-8);
}

TEST(HeatCapacity, MatchesAnIndependentComputation) {
    // Unweighted, on the dithionate data with T0 = 70 °C.
    const FitResult fit = Fit(dithionate, Method::HeatCapacity);
    ExpectRelative(fit.parameters[0].value, 120.23615556534085, 1e-8);
    ExpectRelative(fit.parameters[1].value, 11.267360927434671, 1e-7);
    ExpectRelative(fit.parameters[2].value, -41.999109886084284, 1e-6);
    ExpectRelative(*fit.parameters[0].se, 0.13498226332759883, 1e-8);
    ExpectRelative(*fit.parameters[1].se, 0.39239182976090453, 1e-8);
    ExpectRelative(*fit.parameters[2].se, 23.64014929094166, 1e-8);
    ASSERT_TRUE(fit.curvature);
    ExpectRelative(fit.curvature->F, 3.1629715370474365, 1e-8);
    ExpectRelative(fit.curvature->p, 0.12564167237947882, 1e-8);
    ExpectRelative(*fit.curvature->aicc, -87.13157501062895, 1e-10);
    ExpectRelative(*fit.curvature->aiccStraight, -88.12087546650417, 1e-10);

    // Weighted by 2 to 5 % uncertainties.
    std::vector<Point> weighted = dithionate;
    const double percent[] = {2, 3, 2, 4, 3, 2, 5, 3, 2};
    for (std::size_t i = 0; i < weighted.size(); ++i) weighted[i].uK = percent[i] / 100 * weighted[i].k;
    const FitResult w = Fit(weighted, Method::HeatCapacity);
    ExpectRelative(w.parameters[0].value, 120.15066011253442, 1e-9);
    ExpectRelative(w.parameters[1].value, 10.997802064450385, 1e-8);
    ExpectRelative(w.parameters[2].value, -32.50379303282531, 1e-7);
    ExpectRelative(*w.parameters[2].se, 101.4977425006083, 1e-8);
    ExpectRelative(w.chiSquare->value, 0.21122133246662292, 1e-8);
    ExpectRelative(w.curvature->F, 2.9149163660311648, 1e-8);
    ExpectRelative(w.curvature->p, 0.13863280817095788, 1e-8);
}

TEST(HeatCapacity, SaysWhetherTheDataSupportTheCurvature) {
    const struct {
        const char* why;
        std::vector<Point> points;
        double F;
        const char* sentence;
    } cases[] = {
        {"a real curve with 0.3 % scatter", Curved(0.003), 16551.010742354785,
         "Die Krümmung (ΔCp‡ = -1492 ± 12 J/(mol·K)) ist durch die Daten gestützt: F = 16551,01, p < 0,001 im "
         "F-Test gegen die Gerade mit denselben Gewichten; AICc -94,5 gegen -28,0 der Geraden"},
        {"a straight plot with scatter", dithionate, 3.1629715370190223,
         "Die Krümmung (ΔCp‡ = -42 ± 24 J/(mol·K)) ist durch die Daten nicht gestützt: F = 3,16, p = 0,126 im "
         "F-Test gegen die Gerade mit denselben Gewichten; AICc -87,1 gegen -88,1 der Geraden; die Gerade "
         "(ΔCp‡ = 0) genügt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const FitResult fit = Fit(c.points, Method::HeatCapacity);
        ExpectRelative(fit.curvature->F, c.F, 1e-5);
        EXPECT_EQ(CurvatureSentence(fit, ','), c.sentence);
    }
}

TEST(HeatCapacity, RefusesTooFewPointsOrTemperatures) {
    const struct {
        const char* why;
        std::vector<Point> points;
        const char* message;
    } cases[] = {
        {"three points fix three parameters and leave nothing to test",
         {{25, 1e-3}, {35, 2e-3}, {45, 5e-3}},
         "Zu wenige Messpunkte: 3; diese Anpassung braucht mindestens vier"},
        {"four points at two temperatures",
         {{25, 1e-3}, {25, 1.1e-3}, {45, 5e-3}, {45, 5.2e-3}},
         "Nur zwei verschiedene Temperaturen; diese Anpassung braucht mindestens drei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            Fit(c.points, Method::HeatCapacity);
            ADD_FAILURE() << "no InputError";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
