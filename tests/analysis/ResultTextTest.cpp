#include <analysis/ResultText.h>

#include <analysis/FitText.h>

#include <gtest/gtest.h>

#include <string>

using namespace analysis;

namespace {

// The published dithionate data (tests/analysis/PublishedFitTest.cpp), as cells.
const std::string Published =
    "50\t9,54E-07\n55\t1,91E-06\n60\t3,76E-06\n65\t7,33E-06\n70\t1,38E-05\n"
    "75\t2,56E-05\n80\t4,71E-05\n85\t8,43E-05\n90\t1,47E-04\n";

MeasurementDocument Fitted(const std::string& cells) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, cells);
    document.Refit();
    return document;
}

TEST(ResultText, TheChosenMethodOneQuantityALine) {
    const MeasurementDocument document = Fitted(Published);
    const std::string text = MethodResultText(document.Fits(), Method::Relative, ',');
    EXPECT_EQ(text.substr(0, text.find("\nKorrelation")),
              "Verfahren Relativ – k, Gewichte 1/k²\nn = 9\n"
              "ΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: 119,91 bis 120,63\n"
              "ΔS‡ = 11,33 ± 0,45 J/(mol·K)    95 %: 10,27 bis 12,38");
    EXPECT_NE(text.find("\nΔG‡ bei 70 °C = "), std::string::npos) << text;
    EXPECT_NE(text.find(" (Arrhenius)\nR² = 0,99"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nKonstanten ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) = 23,759971")) << text;

    const std::string gibbs = MethodResultText(document.Fits(), Method::Gibbs, ',');
    EXPECT_NE(gibbs.find(*R2Note(Method::Gibbs)), std::string::npos) << gibbs;
}

TEST(ResultText, AMethodWithoutAFitSaysWhy) {
    const MeasurementDocument document = Fitted("50\t1e-3\n60\t2e-3\n70\t4e-3\n");
    EXPECT_EQ(MethodResultText(document.Fits(), Method::HeatCapacity, ','),
              "Verfahren Wärmekapazität – k, Gewichte 1/k², ΔH‡ und ΔS‡ mit ΔCp‡\nKeine Anpassung: " +
                  document.Fits()[static_cast<std::size_t>(Method::HeatCapacity)].failure);
}

TEST(ResultText, TheComparisonInColumns) {
    const std::string text = ComparisonText(Fitted(Published).Fits(), ',');
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Verfahren    ΔH‡ in kJ/mol     ΔS‡ in J/(mol·K)     Korrelation  ΔG‡ bei 70 °C in kJ/mol  R²");
    EXPECT_NE(text.find("\nArrhenius    Ea "), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(*R2Note(Method::Gibbs))) << text;
}

TEST(ResultText, PointsSummaryCountsWhatTheFitLeftOut) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, "50\t1e-3\n55\tx\n60\t2e-3\n65\t3e-3\n");
    EXPECT_EQ(PointsSummary(document.Points()), "3 Messpunkte im Fit; 1 ungültige Zeile nicht im Fit: 2");
    document.SetInFit(2, false);
    EXPECT_EQ(PointsSummary(document.Points()), "2 Messpunkte im Fit; 1 ausgelassen; 1 ungültige Zeile nicht im Fit: 2");
    EXPECT_EQ(ConstantsText(Codata2018, '.'), "codata2018: R = 8.314462618 J/(mol·K), ln(kB/h) = 23.75997781");
}

TEST(ResultText, APointSaysItsCellsInTheUnitsReadAndWhatAClickDoes) {
    MeasurementDocument document(',', {TemperatureUnit::Kelvin, *RateUnitByText("1/min"), false});
    document.Paste(0, Column::Temperature, "313,0\t 4,300E-04 \n323,0\t1,2E-03\n");
    EXPECT_EQ(PointText(document, 0), "Zeile 1: T = 313,0 K, k = 4,300E-04 1/min – im Fit (Klick lässt ihn aus)");
    document.SetInFit(0, false);
    EXPECT_EQ(PointText(document, 0), "Zeile 1: T = 313,0 K, k = 4,300E-04 1/min – ausgelassen (Klick nimmt ihn auf)");
    EXPECT_EQ(EyringOrdinateTitle(document.Units().rate), "ln(k/T), k in 1/s");
    EXPECT_EQ(EyringOrdinateTitle(*RateUnitByText("cm³/(molecule·s)")), "ln(k/T), k in L/(mol·s)");
}

}  // namespace
