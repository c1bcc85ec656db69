// The fits against a published analysis of one data set:
//
//   G. Lente, I. Fábián, A. J. Poë, "A common misconception about the Eyring
//   equation", New J. Chem. 29 (2005) 759-760, doi:10.1039/b501687h; data and
//   fitted parameters in its Electronic Supplementary Information ("Original data
//   for the example used in the main text"): H+ + S2O6^2- at 50 to 90 °C.
//
// Its table gives ΔH‡ and ΔS‡ ± standard error from four treatments, which are
// ours: Eq. (2), ln(k/T) on 1/T = eyring; Eq. (3), linear in T = gibbs; Eq. (1), k
// itself = nonlinear, and with weights 1/k² = relative.
#include <analysis/Fit.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace analysis;

namespace {

const std::vector<Point> dithionate = {
    {50.0, 9.54e-7}, {55.0, 1.91e-6}, {60.0, 3.76e-6}, {65.0, 7.33e-6}, {70.0, 1.38e-5},
    {75.0, 2.56e-5}, {80.0, 4.71e-5}, {85.0, 8.43e-5}, {90.0, 1.47e-4},
};

std::string Printed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

struct Published {
    Method method;
    const char* dH;
    const char* dHse;
    const char* dS;
    const char* dSse;
};

// Each printed digit reproduced.
const Published exactRows[] = {
    {Method::Eyring, "120.27", "0.15", "11.33", "0.45"},
    {Method::Gibbs, "120.25", "0.16", "11.29", "0.46"},
};

int Decimals(const char* printed) {
    const char* point = std::strchr(printed, '.');
    return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

TEST(PublishedFit, LinearMethodsMatchEveryPrintedDigit) {
    for (const Published& row : exactRows) {
        const FitResult fit = Fit(dithionate, row.method);
        SCOPED_TRACE(MethodName(row.method));
        const Estimate& dH = fit.parameters[0];
        const Estimate& dS = fit.parameters[1];
        EXPECT_EQ(Printed(dH.value, Decimals(row.dH)), row.dH);
        EXPECT_EQ(Printed(*dH.se, Decimals(row.dHse)), row.dHse);
        EXPECT_EQ(Printed(dS.value, Decimals(row.dS)), row.dS);
        EXPECT_EQ(Printed(*dS.se, Decimals(row.dSse)), row.dSse);
    }
}

// Values 120.27 and 11.33 as printed; the printed errors, 0.16 and 0.46, are some
// 4 % above the textbook s²(JᵀWJ)⁻¹ (0.153 and 0.446). The paper's nonlinear
// program gives its unweighted errors the same excess (next test).
TEST(PublishedFit, RelativeMatchesPrintedValuesAndErrorsWithinFivePercent) {
    const FitResult fit = Fit(dithionate, Method::Relative);
    EXPECT_EQ(Printed(fit.parameters[0].value, 2), "120.27");
    EXPECT_EQ(Printed(fit.parameters[1].value, 2), "11.33");
    EXPECT_NEAR(*fit.parameters[0].se, 0.16, 0.16 * 0.05);
    EXPECT_NEAR(*fit.parameters[1].se, 0.46, 0.46 * 0.05);
}

double SumOfSquaresInK(FitResult fit, double dH, double dS) {
    fit.parameters[0].value = dH;
    fit.parameters[1].value = dS;
    double sum = 0;
    for (const Point& point : dithionate) sum += std::pow(point.k - std::exp(fit.LnRateAt(point.celsius)), 2);
    return sum;
}

// Printed: 118.80 ± 0.41 and 7.2 ± 1.1. ΔS‡ and its error match as printed; ΔH‡
// comes out 118.79 ± 0.39. The printed pair lies off the least-squares minimum
// (its sum of squares is larger than ours), so the paper's program stopped short
// of it, and its error is the same ~5 % above the textbook one as under relative.
TEST(PublishedFit, NonlinearLiesAtTheMinimumThePrintedValuesMiss) {
    const FitResult fit = Fit(dithionate, Method::Nonlinear);
    EXPECT_EQ(Printed(fit.parameters[1].value, 1), "7.2");
    EXPECT_EQ(Printed(*fit.parameters[1].se, 1), "1.1");
    EXPECT_NEAR(fit.parameters[0].value, 118.80, 0.01);
    EXPECT_NEAR(*fit.parameters[0].se, 0.41, 0.41 * 0.06);
    EXPECT_LT(SumOfSquaresInK(fit, fit.parameters[0].value, fit.parameters[1].value),
              SumOfSquaresInK(fit, 118.80, 7.2));
}

// The same regression by the textbook formulas for a straight line y = a + b x:
// se(b) = s/√Sxx, se(a) = s √(1/n + x̄²/Sxx), cov(a, b) = -x̄ s²/Sxx; then
// dH = -bR/1000 and dS = (a - ln(kB/h)) R. Also dG at the middle, 70 °C, and the
// band at the mean abscissa, t s/√n.
TEST(PublishedFit, EyringAgreesWithTheStraightLineFormulas) {
    const double R = ArdelvikConstants.gasConstant;
    const double n = static_cast<double>(dithionate.size());
    double meanX = 0, meanY = 0;
    for (const Point& p : dithionate) {
        meanX += InverseKelvin(p.celsius) / n;
        meanY += EyringOrdinate(p) / n;
    }
    double sxx = 0, sxy = 0;
    for (const Point& p : dithionate) {
        sxx += std::pow(InverseKelvin(p.celsius) - meanX, 2);
        sxy += (InverseKelvin(p.celsius) - meanX) * (EyringOrdinate(p) - meanY);
    }
    const double b = sxy / sxx;
    const double a = meanY - b * meanX;
    double rss = 0;
    for (const Point& p : dithionate) rss += std::pow(EyringOrdinate(p) - a - b * InverseKelvin(p.celsius), 2);
    const double s2 = rss / (n - 2);
    const double varA = s2 * (1 / n + meanX * meanX / sxx), varB = s2 / sxx, covAB = -meanX * s2 / sxx;
    const double t = 2.3646242515927827;  // Student's t, 97.5 %, 7 degrees of freedom

    const FitResult fit = Fit(dithionate, Method::Eyring);
    const double tolerance = 1e-9;
    EXPECT_NEAR(fit.parameters[0].value, -b * R / 1000, tolerance);
    EXPECT_NEAR(fit.parameters[1].value, (a - ArdelvikConstants.lnBoltzmannOverPlanck) * R, tolerance);
    EXPECT_NEAR(*fit.parameters[0].se, std::sqrt(varB) * R / 1000, tolerance);
    EXPECT_NEAR(*fit.parameters[1].se, std::sqrt(varA) * R, tolerance);
    EXPECT_NEAR(*fit.correlation, -covAB / std::sqrt(varA * varB), tolerance);
    EXPECT_NEAR(fit.t95, t, 1e-12);
    EXPECT_NEAR(fit.parameters[0].ci95->high - fit.parameters[0].value, t * *fit.parameters[0].se, 1e-12);

    // dG = dH - TK dS / 1000 with se from the full covariance, the correlation
    // taken into account: far below the errors of its two terms.
    const double TK = 70 + CelsiusOffset;
    const ParameterMatrix& C = *fit.covariance;
    EXPECT_EQ(fit.dG.celsius, 70);
    EXPECT_NEAR(fit.dG.estimate.value, fit.parameters[0].value - TK * fit.parameters[1].value / 1000, tolerance);
    EXPECT_NEAR(*fit.dG.estimate.se,
                std::sqrt(C(0, 0) + TK * TK * C(1, 1) / 1e6 - 2 * TK * C(0, 1) / 1000), tolerance);
    EXPECT_LT(*fit.dG.estimate.se, *fit.parameters[0].se / 10);

    EXPECT_NEAR(fit.EyringLine(meanX), meanY, tolerance);
    EXPECT_NEAR(*fit.EyringBand(meanX), t * std::sqrt(s2 / n), tolerance);
    double syy = 0;
    for (const Point& p : dithionate) syy += std::pow(EyringOrdinate(p) - meanY, 2);
    EXPECT_NEAR(fit.r2, 1 - rss / syy, 1e-12);
}

}  // namespace
