#include <analysis/ResultText.h>

#include <analysis/CopiedText.h>
#include <analysis/FitText.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

// The published data with u(k) of `percent` % in every row.
std::string WithUncertainty(const std::string& cells, const std::string& percent) {
    std::istringstream lines(cells);
    std::string text;
    for (std::string line; std::getline(lines, line);) text += line + "\t" + percent + " %\n";
    return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

bool HasLineStarting(const std::string& text, const std::string& start) {
    for (const std::string& line : LinesOf(text))
        if (line.starts_with(start)) return true;
    return false;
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

// Each note stands in the chosen method's text where its case arises, and only there.
TEST(ResultText, TheNotesWhereTheyApply) {
    struct Case {
        std::string cells;
        Method method;
        std::string gibbs;  // the ΔG‡ temperature typed, in °C
        std::string noted;  // how the note's line starts; empty: no note of these
        const char* why;
    };
    const std::string outside = "ΔG‡ bei 25 °C liegt außerhalb des Messbereichs 50 bis 90 °C: extrapoliert";
    const Case cases[] = {
        {Published, Method::Relative, "", "", "inside the range, unweighted: none of the notes"},
        {Published, Method::Relative, "25", outside, "ΔG‡ below the measured range"},
        {Published, Method::Gibbs, "", "R² von Gibbs gilt für", "gibbs' R² is of another quantity"},
        {WithUncertainty(Published, "0,01"), Method::Relative, "",
         "χ²/(n − p) = ", "u(k) of 0.01 %: the points scatter far more than that"},
        {WithUncertainty(Published, "50"), Method::Relative, "", "χ²/(n − p) = ", "u(k) of 50 %: far less"},
        {Published, Method::HeatCapacity, "", "Die Krümmung (ΔCp‡ = ", "heat-capacity says whether the curvature holds"},
    };
    const std::string starts[] = {"ΔG‡ bei 25 °C liegt außerhalb", "R² von Gibbs", "χ²/(n − p) = ", "Die Krümmung"};
    for (const Case& c : cases) {
        MeasurementDocument document(',');
        document.Paste(0, Column::Temperature, c.cells);
        document.ChooseMethod(c.method);
        document.SetGibbsTemperature(c.gibbs);
        document.Refit();
        const std::string text = MethodResultText(document.Fits(), c.method, ',');
        for (const std::string& start : starts)
            EXPECT_EQ(HasLineStarting(text, start), !c.noted.empty() && c.noted.starts_with(start)) << c.why << "\n" << text;
    }
    // χ² itself stands in every weighted text, with the note only beyond chance.
    const std::string weighted = MethodResultText(Fitted(WithUncertainty(Published, "3")).Fits(), Method::Relative, ',');
    EXPECT_TRUE(HasLineStarting(weighted, "χ² = ")) << weighted;
    EXPECT_TRUE(HasLineStarting(weighted, "Verfahren Relativ – k, Gewichte 1/u(k)²")) << weighted;
}

TEST(ResultText, HeatCapacityHasItsReferenceAndEveryPairsCorrelation) {
    const MeasurementDocument document = Fitted(Published);
    const std::vector<std::string> lines = LinesOf(MethodResultText(document.Fits(), Method::HeatCapacity, ','));
    const FitResult& fit = *document.Fits()[static_cast<std::size_t>(Method::HeatCapacity)].result;
    ASSERT_TRUE(fit.referenceCelsius && fit.activation);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_TRUE(lines[2].starts_with("ΔH‡(T₀) = ")) << lines[2];
    EXPECT_TRUE(lines[4].starts_with("ΔCp‡ = ")) << lines[4];
    EXPECT_EQ(lines[5], "Korrelation ΔH‡(T₀), ΔS‡(T₀) = " + CorrelationText((*fit.correlations)(0, 1), ',') +
                            "; ΔH‡(T₀), ΔCp‡ = " + CorrelationText((*fit.correlations)(0, 2), ',') +
                            "; ΔS‡(T₀), ΔCp‡ = " + CorrelationText((*fit.correlations)(1, 2), ','));
    EXPECT_EQ(lines[6], "T₀ = " + ShortText(*fit.referenceCelsius, ',') + " °C");
    EXPECT_EQ(lines[7], "ΔH‡ bei 70 °C = " + EstimateText(fit.activation->dH, ',') + " kJ/mol");
    EXPECT_EQ(lines[8], "ΔS‡ bei 70 °C = " + EstimateText(fit.activation->dS, ',') + " J/(mol·K)");
    EXPECT_EQ(lines[9], GibbsText(fit, ','));
    EXPECT_FALSE(HasLineStarting(MethodResultText(document.Fits(), Method::HeatCapacity, ','), "Ea = "))
        << "heat-capacity names no other method's parameters";
}

TEST(ResultText, MonteCarloIntervalsStandBesideTheAnalyticOnes) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, WithUncertainty(Published, "3"));
    document.ChooseMonteCarlo({1000, 7});
    document.Refit();
    const FitResult& fit = *document.ChosenFit().result;
    ASSERT_EQ(fit.monteCarlo.size(), 2u);
    const std::vector<std::string> lines = LinesOf(MethodResultText(document.Fits(), Method::Relative, ','));
    for (int i = 0; i < 2; ++i) {
        const Estimate& estimate = fit.parameters[static_cast<std::size_t>(i)];
        const int decimals = EstimateDecimals(estimate);
        EXPECT_EQ(lines[static_cast<std::size_t>(2 + i)],
                  ParameterText(fit, i, ',') + "    95 %: " + IntervalText(*estimate.ci95, decimals, ',') +
                      "    Monte Carlo 95 %: " + IntervalText(fit.monteCarlo[static_cast<std::size_t>(i)], decimals, ','));
    }
    // Without uncertainties Monte Carlo draws nothing, and the pane says why.
    MeasurementDocument plain(',');
    plain.Paste(0, Column::Temperature, Published);
    plain.ChooseMonteCarlo({1000, 7});
    plain.Refit();
    EXPECT_EQ(LinesOf(ResultPaneText(plain.Fits(), Method::Relative, plain.Units(), plain.MonteCarloNote(), ',')).back(),
              MonteCarloNeedsUncertainties);
}

TEST(ResultText, ThePaneAddsTheUnitsAndTheStandardState) {
    MeasurementDocument document(',', {TemperatureUnit::Kelvin, *RateUnitByText("cm³/(molecule·s)"), false});
    document.Paste(0, Column::Temperature, "323,15\t1e-20\n333,15\t2e-20\n343,15\t4e-20\n");
    document.Refit();
    EXPECT_EQ(UnitsText(document.Units()),
              "Einheiten: T in K, k in cm³/(molecule·s); gerechnet wird in L/(mol·s)\nStandardzustand: 1 mol/L");
    EXPECT_EQ(ResultPaneText(document.Fits(), Method::Relative, document.Units(), "", ','),
              MethodResultText(document.Fits(), Method::Relative, ',') + "\n" + UnitsText(document.Units()));
    EXPECT_EQ(UnitsText({TemperatureUnit::Celsius, *RateUnitByText("1/min"), false}),
              "Einheiten: T in °C, k in 1/min; gerechnet wird in 1/s");
    // The middle of the range in T's unit, as the ΔG‡ temperature is typed in it.
    EXPECT_EQ(GibbsPlaceholder(*document.ChosenFit().result, TemperatureUnit::Kelvin, ','), "Mitte: 333,15");
    EXPECT_EQ(GibbsPlaceholder(*document.ChosenFit().result, TemperatureUnit::Celsius, ','), "Mitte: 60");
}

TEST(ResultText, MostRowsBadGiveNoFitButTheReason) {
    struct Case {
        std::string cells;
        std::string summary;
        const char* why;
    };
    const Case cases[] = {
        {"50\t1e-3\n55\tx\n60\tx\n65\tx\n", "Keine Anpassung: 3 von 4 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt Komma) und Zellen prüfen",
         "three of four bad"},
        {"50\t1e-3\n55\tx\n60\tx\n65\t3e-3\n", "2 Messpunkte im Fit; 2 ungültige Zeilen nicht im Fit: 2, 3",
         "half is not most: the good half is fitted"},
        {"50\t1e-3\n\t\n\t\n60\tx\n", "1 Messpunkt im Fit; 1 ungültige Zeile nicht im Fit: 4", "blank rows are not counted"},
    };
    for (const Case& c : cases) {
        MeasurementDocument document(',');
        document.Paste(0, Column::Temperature, c.cells);
        EXPECT_EQ(FitSummary(document.Points(), ','), c.summary) << c.why;
        EXPECT_EQ(MostlyBadRowsText(document.Points(), ','), document.MostlyBadWarning()) << c.why;
    }
}

TEST(ResultText, TheMethodsATextNeeds) {
    EXPECT_EQ(ResultTextMethods(Method::Relative), (std::vector{Method::Relative, Method::Arrhenius}));
    EXPECT_EQ(ResultTextMethods(Method::Arrhenius), (std::vector{Method::Arrhenius, Method::Eyring}));
    EXPECT_EQ(ResultTextMethods(Method::HeatCapacity), (std::vector{Method::HeatCapacity}));
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, Published);
    document.ChooseMethod(Method::Arrhenius);
    document.Refit(FitScope::ChosenMethod);
    const std::string quick = MethodResultText(document.Fits(), Method::Arrhenius, ',');
    EXPECT_TRUE(HasLineStarting(quick, "ΔH‡ = ")) << "the quick refit has eyring's fit for the line\n" << quick;
    document.Refit();
    EXPECT_EQ(MethodResultText(document.Fits(), Method::Arrhenius, ','), quick);
}

TEST(CopiedText, TheChosenMethodsQuantitiesThenThePoints) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, Published);
    document.SetInFit(1, false);
    document.Refit();
    const MethodFit& fit = document.ChosenFit();
    const std::vector<std::string> lines = LinesOf(CopiedText(fit, document.Points(), 1, ','));
    ASSERT_EQ(lines.size(), 7u + 10u);
    EXPECT_EQ(lines[0], "Relativ – k, Gewichte 1/k²\tWert\tStandardfehler\t95 % von\t95 % bis\tEinheit");
    const Estimate& dH = fit.result->parameters[0];
    const int decimals = EstimateDecimals(dH);
    EXPECT_EQ(lines[1], "ΔH‡\t" + DecimalText(dH.value, decimals, ',') + "\t" + DecimalText(*dH.se, decimals, ',') + "\t" +
                            DecimalText(dH.ci95->low, decimals, ',') + "\t" + DecimalText(dH.ci95->high, decimals, ',') +
                            "\tkJ/mol");
    EXPECT_TRUE(lines[2].starts_with("ΔS‡\t")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with("\tJ/(mol·K)")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("ΔG‡ bei 70 °C\t")) << lines[3];  // 8 points: the middle stays
    EXPECT_EQ(lines[4], "n\t8");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "T in °C\tk in 1/s\tIm Fit\tResiduum (k - k_fit)/k");
    EXPECT_EQ(lines[8], "50\t9,54e-07\tja\t" + ShortText(fit.result->residuals[0], ','));
    EXPECT_EQ(lines[9], "55\t1,91e-06\tnein\t") << "a point left out has no residual";
    EXPECT_EQ(lines[10], "60\t3,76e-06\tja\t" + ShortText(fit.result->residuals[1], ','));

    const MeasurementDocument weighted = Fitted(WithUncertainty(Published, "3"));
    EXPECT_EQ(LinesOf(CopiedText(weighted.ChosenFit(), weighted.Points(), 1, ','))[0],
              "Relativ – k, Gewichte 1/u(k)²\tWert\tStandardfehler\t95 % von\t95 % bis\tEinheit")
        << "the title as the fit was made, as the result pane says it";

    const MethodFit none{Method::Nonlinear, std::nullopt, "Zu wenige Messpunkte: 1"};
    const std::vector<std::string> failed = LinesOf(CopiedText(none, document.Points(), 2, '.'));
    EXPECT_EQ(failed[1], "Keine Anpassung\tZu wenige Messpunkte: 1");
    EXPECT_EQ(failed[3], "T in °C\tk in L/(mol·s)\tIm Fit\tResiduum k - k_fit in L/(mol·s)");
    EXPECT_EQ(failed[4], "50\t9.54e-07\tja\t");
}

}  // namespace
