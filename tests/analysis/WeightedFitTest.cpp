// Fits weighted by the points' uncertainties against an independent computation
// with NumPy and SciPy (/usr/bin/python3), absolute uncertainties:
//
//   R, L = 8.31441, 23.759971;  T = C + 273.15;  u = rel * k
//   def wls(X, y, s):           # y ≈ X p, weights 1/s²
//       A = X / s[:, None]; p = lstsq(A, y / s)[0]; cov = inv(A.T @ A)
//       return p, cov, sum(((y - X @ p) / s)**2)
//   eyring:    wls([-1000/(R T), 1/R], ln(k/T) - L, u/k)
//   gibbs:     wls([-1000, T], R T (ln(k/T) - L), R T u/k)
//   arrhenius: wls([-1000/(R T), 1], ln k, u/k)
//   nonlinear: curve_fit(exp(L + ln T - 1000 dH/(R T) + dS/R), T, k, sigma=u,
//                        absolute_sigma=True, jac=the analytic Jacobian)
//   with uT:   s = sqrt((u/k)² + ((1/T + 1000 dH/(R T²)) uT)²), refitted 200 times
//   p-value:   scipy.stats.chi2.sf(chi2, n - 2)
#include <analysis/Fit.h>
#include <analysis/FitText.h>
#include <analysis/InputError.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace analysis;

namespace {

// The published dithionate data (see PublishedFitTest.cpp) with relative
// uncertainties of 2 to 5 %.
std::vector<Point> Dithionate(double uT = 0) {
    const double celsius[] = {50, 55, 60, 65, 70, 75, 80, 85, 90};
    const double k[] = {9.54e-7, 1.91e-6, 3.76e-6, 7.33e-6, 1.38e-5, 2.56e-5, 4.71e-5, 8.43e-5, 1.47e-4};
    const double percent[] = {2, 3, 2, 4, 3, 2, 5, 3, 2};
    std::vector<Point> points;
    for (int i = 0; i < 9; ++i) points.push_back({celsius[i], k[i], percent[i] / 100 * k[i], uT});
    return points;
}

struct Reference {
    const char* why;
    Method method;
    double uT;
    double p0, p1, se0, se1, correlation, chi2, chiP;
    double tolerance;  // relative; the nonlinear solver stops near 1e-12 in p
};

const Reference references[] = {
    {"linear in ln(k/T), weights (k/u)²", Method::Eyring, 0, 120.17546853616935, 11.042820327734889,
     0.5773788207752141, 1.690846329407778, 0.9991576287709961, 0.314371938926585, 0.999882813094275, 1e-10},
    {"gibbs' y scaled by R T, its u too: eyring's fit", Method::Gibbs, 0, 120.17546853616906, 11.04282032773415,
     0.5773788207752609, 1.6908463294079155, 0.9991576287709963, 0.3143719389266404, 0.999882813094275, 1e-10},
    {"ln k with u(ln k) = u/k", Method::Arrhenius, 0, 123.02232944256829, 31.924954911250676, 0.5773788207751642,
     0.20336335704008243, 0.9991576287709958, 0.2686147340164038, 0.9999312199878623, 1e-10},
    {"k itself, weights 1/u²", Method::Nonlinear, 0, 120.17388433785885, 11.03791222661536, 0.5761678548568697,
     1.6873070975305697, 0.9991540712171961, 0.3138367522769344, 0.9998834857645011, 1e-8},
    {"relative takes the uncertainties as nonlinear does", Method::Relative, 0, 120.17388433785885,
     11.03791222661536, 0.5761678548568697, 1.6873070975305697, 0.9991540712171961, 0.3138367522769344,
     0.9998834857645011, 1e-8},
    {"u(T) = 0.2 K through the slope, to a fixed point", Method::Eyring, 0.2, 120.1938810258291, 11.102893693079583,
     0.884566763572313, 2.579432790732715, 0.9992081708351234, 0.17465862409450617, 0.9999841886231975, 1e-8},
};

TEST(WeightedFit, MatchesAnIndependentComputation) {
    for (const Reference& c : references) {
        SCOPED_TRACE(std::string(MethodName(c.method)) + ": " + c.why);
        const FitResult fit = Fit(Dithionate(c.uT), c.method);
        ASSERT_TRUE(fit.weighted);
        EXPECT_NEAR(fit.parameters[0].value, c.p0, c.tolerance * std::abs(c.p0));
        EXPECT_NEAR(fit.parameters[1].value, c.p1, c.tolerance * std::abs(c.p1));
        EXPECT_NEAR(*fit.parameters[0].se, c.se0, 10 * c.tolerance * c.se0);
        EXPECT_NEAR(*fit.parameters[1].se, c.se1, 10 * c.tolerance * c.se1);
        EXPECT_NEAR(*fit.correlation, c.correlation, 1e-9);
        ASSERT_TRUE(fit.chiSquare);
        EXPECT_NEAR(fit.chiSquare->value, c.chi2, 10 * c.tolerance * c.chi2);
        EXPECT_EQ(fit.chiSquare->degreesOfFreedom, 7);
        EXPECT_NEAR(fit.chiSquare->reduced, fit.chiSquare->value / 7, 1e-15);
        EXPECT_NEAR(fit.chiSquare->p, c.chiP, 1e-9);
        // Known uncertainties: the normal's quantile, not Student's.
        EXPECT_NEAR(fit.parameters[0].ci95->high - fit.parameters[0].value, 1.959963984540054 * *fit.parameters[0].se,
                    1e-12);
        EXPECT_EQ(fit.residuals.size(), 9u);
    }
}

// Uncertainties far above the scatter (χ²/(n - p) = 0.04) and far below it say so;
// a χ² that chance explains says nothing.
TEST(WeightedFit, SaysWhenTheUncertaintiesDisagreeWithTheScatter) {
    const struct {
        double scale;
        const char* note;
    } cases[] = {
        {1, "χ²/(n − p) = 0,04: die Punkte streuen weniger, als ihre Unsicherheiten erwarten lassen; die "
            "Unsicherheiten sind wohl zu groß angegeben"},
        {0.05, "χ²/(n − p) = 17,96: die Punkte streuen mehr, als ihre Unsicherheiten erlauben; die Unsicherheiten "
               "sind wohl zu klein angegeben (oder das Modell passt nicht)"},
        {0.2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        std::vector<Point> points = Dithionate();
        for (Point& point : points) point.uK *= c.scale;
        const FitResult fit = Fit(points, Method::Eyring);
        const std::optional<std::string> note = ChiSquareNote(fit, ',');
        if (c.note) EXPECT_EQ(note, c.note);
        else EXPECT_FALSE(note) << *note;
    }
}

// Two weighted points: the exact line, but with errors from the uncertainties.
TEST(WeightedFit, TwoPointsHaveErrorsFromTheirUncertainties) {
    const std::vector<Point> points{{25, 1.4658153e-4, 3e-6}, {35, 4.3175088e-4, 9e-6}};
    const FitResult fit = Fit(points, Method::Eyring);
    EXPECT_NEAR(fit.parameters[0].value, 80, 1e-6);
    ASSERT_TRUE(fit.parameters[0].se);
    EXPECT_GT(*fit.parameters[0].se, 0);
    EXPECT_FALSE(fit.chiSquare);
    EXPECT_TRUE(fit.EyringBand(InverseKelvin(30)));
}

// Every number of an unweighted fit stays as it was when the uncertainties are 0.
TEST(WeightedFit, WithoutUncertaintiesNothingChanges) {
    std::vector<Point> points = Dithionate();
    for (Point& point : points) point.uK = 0;
    for (Method method : ComparedMethods) {
        const FitResult fit = Fit(points, method);
        EXPECT_FALSE(fit.weighted);
        EXPECT_FALSE(fit.chiSquare);
        EXPECT_FALSE(ChiSquareText(fit, ','));
    }
}

TEST(WeightedFit, RefusesUncertaintiesThatCannotWeigh) {
    const struct {
        const char* why;
        std::vector<Point> points;
        const char* message;
    } cases[] = {
        {"some points only", {{25, 1e-3, 1e-5}, {35, 2e-3}}, "Punkt 2: u(k) fehlt; mit Unsicherheiten braucht jeder Punkt eine"},
        {"negative", {{25, 1e-3, -1e-5}, {35, 2e-3, 1e-5}}, "Punkt 1: u(k) muss 0 oder größer sein"},
        {"not finite", {{25, 1e-3, 1e-5}, {35, 2e-3, INFINITY}}, "Punkt 2: u(k) muss 0 oder größer sein"},
        {"negative u(T)", {{25, 1e-3, 1e-5, -0.1}, {35, 2e-3, 1e-5}}, "Punkt 1: u(T) muss 0 oder größer sein"},
        {"u(T) alone has nothing to weigh with",
         {{25, 1e-3, 0, 0.1}, {35, 2e-3}},
         "Punkt 1: u(T) ohne u(k); gewichtet wird nur mit u(k) für jeden Punkt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            Fit(c.points, Method::Eyring);
            ADD_FAILURE() << "no InputError";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
