// The German texts every front end shows of a fit.
#include <analysis/FitText.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace analysis;

namespace {

const std::vector<Point> dithionate = {
    {50.0, 9.54e-7}, {55.0, 1.91e-6}, {60.0, 3.76e-6}, {65.0, 7.33e-6}, {70.0, 1.38e-5},
    {75.0, 2.56e-5}, {80.0, 4.71e-5}, {85.0, 8.43e-5}, {90.0, 1.47e-4},
};

TEST(FitText, NumbersAreRoundedToTheirError) {
    const double none = std::nan("");
    const struct {
        const char* why;
        double value, se;
        const char* text;
    } cases[] = {
        {"error to two digits, value to its place", 120.2664, 0.1532, "120,27 ± 0,15"},
        {"error of one and more", 7.196, 1.081, "7,2 ± 1,1"},
        {"error of tens", 1234.5, 12.3, "1235 ± 12"},
        {"error rounding up a digit", 11.326, 0.0996, "11,326 ± 0,100"},
        {"no error: three places", -50.00001, none, "-50,000"},
        {"error 0, an exact fit", 80.0, 0.0, "80,000"},
        {"no negative zero", -0.0004, none, "0,000"},
        {"an exact tie rounded away from zero", 0.0625, none, "0,063"},
        {"a tie only in decimal: the double lies below", 2.0625 - 0x1p-50, none, "2,062"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Estimate estimate{c.value, std::isnan(c.se) ? std::nullopt : std::optional<double>(c.se), std::nullopt};
        EXPECT_EQ(EstimateText(estimate, ','), c.text);
    }
    EXPECT_EQ(ShortText(8.31446261815324, ','), "8,314462618");
    EXPECT_EQ(ShortText(70, ','), "70");
    EXPECT_EQ(ShortText(1e-5, '.'), "1e-05");
    EXPECT_EQ(DecimalText(2.675, 2, '.'), "2.67") << "2.675 is 2.67499999… as a double";
    EXPECT_EQ(IntervalText({119.906, 120.627}, 2, '.'), "119.91 bis 120.63");
    EXPECT_EQ(PValueText(0.0004, ','), "< 0,001");
    EXPECT_EQ(PValueText(0.2371, ','), "0,237");
    EXPECT_EQ(PText(0.0004, ','), "p < 0,001") << "not \"p = < 0,001\"";
    EXPECT_EQ(PText(0.2371, '.'), "p = 0.237");
}

TEST(FitText, ParametersLegendAndNotes) {
    const FitResult eyring = Fit(dithionate, Method::Eyring);
    EXPECT_EQ(ParameterText(eyring, 0, ','), "ΔH‡ = 120,27 ± 0,15 kJ/mol");
    EXPECT_EQ(FitLegend(eyring, ','), "Eyring: ΔH‡ = 120,27 ± 0,15 kJ/mol, ΔS‡ = 11,33 ± 0,45 J/(mol·K)");
    EXPECT_EQ(GibbsText(eyring, ','), "ΔG‡ bei 70 °C = 116,3799 ± 0,0058 kJ/mol");
    EXPECT_EQ(CorrelationText(eyring.correlation, ','), "0,9993");
    EXPECT_EQ(CorrelationText(std::nullopt, ','), "–");
    EXPECT_EQ(ParameterText(Fit(dithionate, Method::Arrhenius), 1, ','), "ln A = 31,960 ± 0,050");
    EXPECT_EQ(DescriptionOf(eyring), "ln(k/T) gegen 1/T");

    EXPECT_FALSE(GibbsRangeNote(eyring, ','));
    EXPECT_EQ(GibbsRangeNote(Fit(dithionate, Method::Eyring, {.gibbsCelsius = 25}), ','),
              "ΔG‡ bei 25 °C liegt außerhalb des Messbereichs 50 bis 90 °C: extrapoliert");
    EXPECT_EQ(R2Note(Method::Gibbs),
              "R² von Gibbs gilt für R·T·ln(k/T) gegen T und ist mit dem der anderen Verfahren nicht vergleichbar");
    EXPECT_FALSE(R2Note(Method::Eyring));
    EXPECT_FALSE(ChiSquareText(eyring, ','));
    EXPECT_FALSE(CurvatureSentence(eyring, ','));

    std::vector<Point> weighted = dithionate;
    for (Point& point : weighted) point.uK = 0.005 * point.k;
    const FitResult w = Fit(weighted, Method::Eyring);
    EXPECT_EQ(DescriptionOf(w), "ln(k/T) gegen 1/T, Gewichte 1/u(ln(k/T))²");
    EXPECT_EQ(ChiSquareText(w, ','), "χ² = 10,32 für 7 Freiheitsgrade, χ²/(n − p) = 1,47, p = 0,171");
}

}  // namespace
