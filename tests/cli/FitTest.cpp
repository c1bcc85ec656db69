// ardelvik-cli fit: its JSON in the shape scripts rely on, with the library's
// values to the last bit; the column and text reports; bad input; the plot.
#include "Bits.h"
#include "RunCli.h"

#include <analysis/Fit.h>
#include <analysis/FitInput.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>

namespace {

// Rate constants of dithionate's decomposition, 50 to 90 °C (tests/analysis/PublishedFitTest.cpp).
const std::vector<analysis::Point> dithionate = {
    {50.0, 9.54e-7}, {55.0, 1.91e-6}, {60.0, 3.76e-6}, {65.0, 7.33e-6}, {70.0, 1.38e-5},
    {75.0, 2.56e-5}, {80.0, 4.71e-5}, {85.0, 8.43e-5}, {90.0, 1.47e-4},
};

const std::string dithionateText =
    "T (°C);k (L/(mol s))\n50;9,54e-7\n55;1,91e-6\n60;3,76e-6\n65;7,33e-6\n70;1,38e-5\n"
    "75;2,56e-5\n80;4,71e-5\n85;8,43e-5\n90;1,47e-4\n";

QJsonObject JsonOf(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
    return document.object();
}

void ExpectEstimate(const QJsonObject& json, const analysis::Estimate& estimate) {
    EXPECT_EQ(json.keys(), (QStringList{"ci95", "se", "value"}));
    EXPECT_EQ(Bits(json["value"].toDouble()), Bits(estimate.value));
    ASSERT_EQ(json["se"].isNull(), !estimate.se);
    if (estimate.se) {
        EXPECT_EQ(Bits(json["se"].toDouble()), Bits(*estimate.se));
    }
    ASSERT_EQ(json["ci95"].isNull(), !estimate.ci95);
    if (estimate.ci95) {
        EXPECT_EQ(json["ci95"].toArray().size(), 2);
        EXPECT_EQ(Bits(json["ci95"][0].toDouble()), Bits(estimate.ci95->low));
        EXPECT_EQ(Bits(json["ci95"][1].toDouble()), Bits(estimate.ci95->high));
    }
}

TEST(FitTest, JsonHasTheDocumentedShapeAndTheLibrarysValuesToTheBit) {
    const CliRun run = RunCli({"fit", "--format", "json", "--at", "25"}, dithionateText);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = JsonOf(run.out);
    EXPECT_EQ(json.keys(), (QStringList{"constants", "fits", "leftOut", "n", "units"}));
    EXPECT_EQ(json["leftOut"].toInt(), 0);
    EXPECT_EQ(json["units"].toObject(), (QJsonObject{{"T", "°C"}, {"k", "L/(mol·s)"}}));
    EXPECT_EQ(json["constants"].toString(), "ardelvik");
    EXPECT_EQ(json["n"].toInt(), 9);
    std::vector<analysis::FitResult> fits;
    for (const analysis::MethodFit& fit : analysis::FitEach(dithionate, analysis::ComparedMethods, {.gibbsCelsius = 25}))
        fits.push_back(fit.result.value());
    const QJsonArray entries = json["fits"].toArray();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(fits.size()));
    for (std::size_t i = 0; i < fits.size(); ++i) {
        const analysis::FitResult& fit = fits[i];
        const QJsonObject entry = entries[static_cast<qsizetype>(i)].toObject();
        const QString method = QString::fromUtf8(analysis::MethodName(fit.method).data());
        SCOPED_TRACE(method.toStdString());
        EXPECT_EQ(entry["method"].toString(), method);
        const bool arrhenius = fit.method == analysis::Method::Arrhenius;
        const QStringList parameters = arrhenius ? QStringList{"Ea", "lnA"} : QStringList{"dH", "dS"};
        EXPECT_EQ(entry.keys().size(), 7) << "method, two parameters, correlation, dG, r2, residuals";
        for (int p = 0; p < 2; ++p) ExpectEstimate(entry[parameters[p]].toObject(), fit.parameters[p]);
        EXPECT_EQ(Bits(entry["correlation"].toDouble()), Bits(*fit.correlation));
        const QJsonObject dG = entry["dG"].toObject();
        EXPECT_EQ(dG.keys(), (QStringList{"T", "se", "value"}));
        EXPECT_EQ(dG["T"].toDouble(), 25);
        EXPECT_EQ(Bits(dG["value"].toDouble()), Bits(fit.dG.estimate.value));
        EXPECT_EQ(Bits(dG["se"].toDouble()), Bits(*fit.dG.estimate.se));
        EXPECT_EQ(Bits(entry["r2"].toDouble()), Bits(fit.r2));
        const QJsonArray residuals = entry["residuals"].toArray();
        ASSERT_EQ(residuals.size(), 9);
        for (int r = 0; r < 9; ++r) EXPECT_EQ(Bits(residuals[r].toDouble()), Bits(fit.residuals[r]));
    }
}

TEST(FitTest, TwoPointsGiveNullErrorsAndTheConstantsAreNamed) {
    const CliRun run = RunCli({"fit", "--method", "eyring", "--format", "json", "--constants", "codata2018"},
                              "25;1,4658153e-4\n35;4,3175088e-4\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = JsonOf(run.out);
    EXPECT_EQ(json["constants"].toString(), "codata2018");
    const QJsonObject eyring = json["fits"][0].toObject();
    EXPECT_TRUE(eyring["dH"]["se"].isNull());
    EXPECT_TRUE(eyring["dS"]["ci95"].isNull());
    EXPECT_TRUE(eyring["correlation"].isNull());
    EXPECT_TRUE(eyring["dG"]["se"].isNull());
}

TEST(FitTest, ColumnsAreOneRowPerMethodWithTheSeparatorsOfTheLocale) {
    const CliRun tsv = RunCli({"fit", "--format", "tsv"}, dithionateText);
    const CliRun csv = RunCli({"fit", "--csv"}, dithionateText);
    ASSERT_EQ(tsv.exitCode, 0) << tsv.err;
    std::string semicolons = tsv.out;
    std::replace(semicolons.begin(), semicolons.end(), '\t', ';');
    EXPECT_EQ(csv.out, semicolons) << "--csv is tsv with ';' under a comma locale";
    EXPECT_EQ(std::count(tsv.out.begin(), tsv.out.end(), '\n'), 6) << "a header and five methods";
    EXPECT_EQ(tsv.out.rfind("Methode\tKonstanten\tn\tΔH‡ (kJ/mol)\t", 0), 0u) << tsv.out;
    EXPECT_NE(tsv.out.find("\neyring\tardelvik\t9\t120,2"), std::string::npos) << tsv.out;

    std::string pointText = dithionateText;
    std::replace(pointText.begin(), pointText.end(), ',', '.');
    const CliRun point = RunCli({"fit", "--csv"}, pointText, "C");
    EXPECT_NE(point.out.find("\neyring,ardelvik,9,120.2"), std::string::npos) << "',' under a '.' locale";
}

TEST(FitTest, TextShowsTheMethodsSideBySide) {
    const CliRun run = RunCli({"fit"}, dithionateText);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Konstanten ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) = 23,759971\n"), std::string::npos)
        << "the constants line of every front end";
    const std::size_t header = run.out.find("eyring");
    ASSERT_NE(header, std::string::npos);
    const std::string line = run.out.substr(header, run.out.find('\n', header) - header);
    for (const char* method : {"gibbs", "nonlinear", "relative", "arrhenius"})
        EXPECT_NE(line.find(method), std::string::npos) << line;
    EXPECT_NE(run.out.find("ΔH‡ (kJ/mol)             120,27 ± 0,15"), std::string::npos) << run.out;
}

TEST(FitTest, ABadLineFailsTheFitNamingFileLineAndColumn) {
    const std::string path = TemporaryPath("bad.csv");
    WriteFile(path, "T;k\n50;9,54e-7\n55;0\n");
    const CliRun run = RunCli({"fit", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, path + ": Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein.\n");
    const CliRun at = RunCli({"fit", "--at", "-300"}, dithionateText);
    EXPECT_EQ(at.exitCode, 1);
    EXPECT_EQ(at.err.substr(0, 13), "--at: '-300' ");
}

TEST(FitTest, PlotIsWrittenWithoutADisplayAsPngOrSvg) {
    const std::string png = TemporaryPath("eyring.png"), svg = TemporaryPath("eyring.svg");
    EXPECT_EQ(RunCli({"fit", "--method", "relative", "--plot", png}, dithionateText).exitCode, 0);
    EXPECT_EQ(ReadFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    const CliRun noRuntimeFolder = RunCli({"fit", "--plot", svg}, dithionateText, "de_DE.UTF-8", false);
    EXPECT_EQ(noRuntimeFolder.exitCode, 0);
    EXPECT_EQ(noRuntimeFolder.err, "") << "nothing of Qt's on standard error without XDG_RUNTIME_DIR";
    EXPECT_NE(ReadFile(svg).find("<svg"), std::string::npos);
    const CliRun jpeg = RunCli({"fit", "--plot", TemporaryPath("eyring.jpg")}, dithionateText);
    EXPECT_EQ(jpeg.exitCode, 2);
    EXPECT_NE(jpeg.err.find("--plot: Unbekanntes Bildformat"), std::string::npos) << jpeg.err;
    EXPECT_EQ(jpeg.out, "") << "refused before anything is written";
}

// The analysis window's file with two points left out ("Im Fit: nein"): fit
// fits the others, as the window does, and says in every format how many it
// left out.
TEST(FitTest, WindowsFileWithPointsLeftOutFitsTheOthers) {
    const std::string path = TemporaryPath("messwerte.csv");
    WriteFile(path,
              "T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;ja\n60;3,76e-6;nein\n65;7,33e-6;ja\n"
              "70;1,38e-5;ja\n75;2,56e-5;ja\n80;4,71e-5;nein\n85;8,43e-5;ja\n90;1,47e-4;ja\n");
    std::vector<analysis::Point> kept = dithionate;
    kept.erase(kept.begin() + 6);
    kept.erase(kept.begin() + 2);
    const analysis::FitResult expected = analysis::Fit(kept, analysis::Method::Eyring);

    const CliRun json = RunCli({"fit", "--method", "eyring", "--format", "json", path});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = JsonOf(json.out);
    EXPECT_EQ(object["n"].toInt(), 7);
    EXPECT_EQ(object["leftOut"].toInt(), 2);
    ExpectEstimate(object["fits"][0]["dH"].toObject(), expected.parameters[0]);
    ExpectEstimate(object["fits"][0]["dS"].toObject(), expected.parameters[1]);

    const CliRun text = RunCli({"fit", "--method", "eyring", path});
    EXPECT_NE(text.out.find("Messpunkte: 7, von 50 bis 90 °C (323,15 bis 363,15 K)\nAusgelassen (Im Fit: nein): 2\n"),
              std::string::npos)
        << text.out;
    const CliRun tsv = RunCli({"fit", "--method", "eyring", "--format", "tsv", path});
    EXPECT_NE(tsv.out.find("\tR²\tAusgelassen\tEinheit T\tEinheit k\n"), std::string::npos) << tsv.out;
    EXPECT_NE(tsv.out.find("\t2\t°C\tL/(mol·s)\n"), std::string::npos) << tsv.out;
}

std::string Shortest(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Units named by the header or the options: the same measurements in K and
// 1/min give the same activation parameters as in °C and 1/s; every format
// names what it read.
TEST(FitTest, UnitsReadAreConvertedAndStated) {
    std::string perMinute = "T/K;k in 1/min\n";
    for (const analysis::Point& p : dithionate)
        perMinute += Shortest(p.celsius + 273.15) + ";" + Shortest(p.k * 60) + "\n";
    std::replace(perMinute.begin(), perMinute.end(), '.', ',');
    const CliRun json = RunCli({"fit", "--method", "eyring", "--format", "json"}, perMinute);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = JsonOf(json.out);
    EXPECT_EQ(object["units"].toObject(), (QJsonObject{{"T", "K"}, {"k", "1/min"}}));
    const analysis::FitResult expected = analysis::Fit(dithionate, analysis::Method::Eyring);
    EXPECT_NEAR(object["fits"][0]["dH"]["value"].toDouble(), expected.parameters[0].value, 1e-6);
    EXPECT_NEAR(object["fits"][0]["dS"]["value"].toDouble(), expected.parameters[1].value, 1e-5);

    const CliRun text = RunCli({"fit", "--method", "eyring"}, perMinute);
    EXPECT_NE(text.out.find("Einheiten: T in K, k in 1/min\n"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("Standardzustand"), std::string::npos) << "first order has none";
    const CliRun second = RunCli({"fit", "--method", "eyring", "--k-unit", "M^-1 s^-1"}, dithionateText);
    EXPECT_NE(second.out.find("Einheiten: T in °C, k in L/(mol·s)\nStandardzustand: 1 mol/L\n"), std::string::npos)
        << second.out;
}

// heat-capacity's and the weighted fits' extra values, as the library gives
// them; a seeded Monte Carlo run gives the same intervals each time.
// R² of gibbs, χ² beyond chance and the test of the curvature each need a
// sentence beside the numbers, as the window and the report give them.
TEST(FitTest, TextSaysWhatTheNumbersNeedSaidBesideThem) {
    const CliRun all = RunCli({"fit"}, dithionateText);
    EXPECT_NE(all.out.find("\nHinweise\ngibbs: R² von Gibbs gilt für "), std::string::npos) << all.out;
    std::string generous = "T in °C;k in L/(mol·s);u(k) in %\n";  // 30 %: far more than the points scatter
    for (const analysis::Point& p : dithionate) generous += Shortest(p.celsius) + ";" + Shortest(p.k) + ";30\n";
    std::replace(generous.begin(), generous.end(), '.', ',');
    const CliRun curved = RunCli({"fit", "--method", "heat-capacity"}, generous);
    ASSERT_EQ(curved.exitCode, 0) << curved.err;
    EXPECT_NE(curved.out.find("heat-capacity: χ²/(n − p) = 0,00: die Punkte streuen weniger"), std::string::npos)
        << curved.out;
    EXPECT_NE(curved.out.find("heat-capacity: Die Krümmung (ΔCp‡ = "), std::string::npos) << curved.out;
}

TEST(FitTest, JsonCarriesCurvatureChiSquareAndMonteCarloWhereTheyApply) {
    const CliRun curved = RunCli({"fit", "--method", "heat-capacity", "--T0", "70", "--format", "json"}, dithionateText);
    ASSERT_EQ(curved.exitCode, 0) << curved.err;
    const QJsonObject hc = JsonOf(curved.out)["fits"][0].toObject();
    analysis::FitOptions options;
    options.referenceCelsius = 70;
    const analysis::FitResult expected = analysis::Fit(dithionate, analysis::Method::HeatCapacity, options);
    ExpectEstimate(hc["dCp"].toObject(), expected.parameters[2]);
    EXPECT_EQ(hc["T0"].toDouble(), 70);
    EXPECT_EQ(Bits(hc["fTest"]["F"].toDouble()), Bits(expected.curvature->F));
    EXPECT_EQ(Bits(hc["fTest"]["p"].toDouble()), Bits(expected.curvature->p));
    EXPECT_EQ(Bits(hc["aicc"].toDouble()), Bits(*expected.curvature->aicc));
    EXPECT_FALSE(hc.contains("chi2")) << "no uncertainties, no χ²";

    std::string withUncertainties = "T in °C;k in L/(mol·s);u(k) in %\n";
    for (const analysis::Point& p : dithionate)
        withUncertainties += Shortest(p.celsius) + ";" + Shortest(p.k) + ";5\n";
    std::replace(withUncertainties.begin(), withUncertainties.end(), '.', ',');
    const std::vector<std::string> arguments{"fit", "--method", "eyring", "--format", "json", "--monte-carlo", "200",
                                             "--seed", "7"};
    const CliRun weighted = RunCli(arguments, withUncertainties);
    ASSERT_EQ(weighted.exitCode, 0) << weighted.err;
    EXPECT_EQ(RunCli(arguments, withUncertainties).out, weighted.out) << "the seed repeats the draws";
    const QJsonObject eyring = JsonOf(weighted.out)["fits"][0].toObject();
    std::vector<analysis::Point> uncertain = dithionate;
    for (analysis::Point& p : uncertain) p.uK = p.k * 5 / 100;
    analysis::FitOptions sampled;
    sampled.monteCarloSamples = 200;
    sampled.monteCarloSeed = 7;
    const analysis::FitResult library = analysis::Fit(analysis::ReadMeasurements(withUncertainties, analysis::ReadOptions(',')).points,
                                                      analysis::Method::Eyring, sampled);
    EXPECT_EQ(Bits(eyring["chi2"].toDouble()), Bits(library.chiSquare->value));
    EXPECT_EQ(Bits(eyring["chi2Reduced"].toDouble()), Bits(library.chiSquare->reduced));
    EXPECT_EQ(Bits(eyring["chi2P"].toDouble()), Bits(library.chiSquare->p));
    EXPECT_EQ(Bits(eyring["monteCarlo"]["dH"][0].toDouble()), Bits(library.monteCarlo[0].low));
    EXPECT_EQ(Bits(eyring["monteCarlo"]["dS"][1].toDouble()), Bits(library.monteCarlo[1].high));
    EXPECT_NEAR(analysis::Fit(uncertain, analysis::Method::Eyring).parameters[0].value, library.parameters[0].value,
                1e-9);
}

const struct {
    std::vector<std::string> arguments;
    std::string input;
    int exitCode;
    std::string err;
    const char* why;
} unitFailures[] = {
    {{"fit", "--T-unit", "F"}, "50;1\n60;2\n", 2,
     "ardelvik-cli fit: --T-unit: 'F' kennt das Programm nicht; möglich: °C (C) oder K\nMehr dazu: ardelvik-cli fit --help\n",
     "unknown option unit"},
    {{"fit", "--T-unit", "C"}, "T in K;k\n300;1\n310;2\n", 1,
     "Standardeingabe: Zeile 1, Spalte 1: die Kopfzeile nennt K, angegeben ist aber °C.\n", "option against header"},
    {{"fit"}, "T in °F;k\n50;1\n", 1,
     "Standardeingabe: Zeile 1, Spalte 1: 'T in °F': die Einheit '°F' kennt das Programm nicht; bekannt: °C (C) oder K.\n",
     "unknown header unit"},
    {{"fit", "--decimal-separator", ","}, "T;k\n50;9.54e-7\n55;1.91e-6\n", 1,
     "Standardeingabe: Zeile 2, Spalte 2: '9.54e-7' ist kein gültiger Gleitkommawert; die Zahlen der Datei haben '.' "
     "als Dezimaltrennzeichen: dafür --decimal-separator . angeben oder weglassen.\n",
     "'.' against the separator chosen names the option"},
    {{"fit", "--format", "json"}, "T;k\n50;9.54e-7\n55;1.91e-6\n", 0,
     "Standardeingabe: Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.\n",
     "'.' under a ',' locale read as the numbers say, and said"},
    {{"fit"}, std::string("\xFF\xFE" "5\0" "0\0;\0" "1\0\n\0" "6\0" "0\0;\0" "0\0", 20), 1,
     "Standardeingabe: Zeile 2, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein.\n",
     "UTF-16 read as text, not as ' 5 0 '"},
    {{"fit", "--monte-carlo", "100"}, "50;1\n60;2\n", 1,
     "Standardeingabe: Ohne Kopfzeile gelesen als T in °C und k in L/(mol·s)\n"
     "--monte-carlo: Monte Carlo braucht Unsicherheiten: eine Spalte u(k) mit einem Wert für jeden Punkt.\n",
     "said once, not as every method's failure"},
    {{"fit", "--monte-carlo", "2147483647"}, "T;k;u(k)\n50;1;0,1\n60;2;0,1\n", 2,
     "ardelvik-cli fit: --monte-carlo: die Zahl der Ziehungen darf höchstens 10000000 sein\n"
     "Mehr dazu: ardelvik-cli fit --help\n",
     "draws that would fill the memory are refused before any"},
    {{"fit"}, "T;k in " + std::string(100'000, '(') + "1/s" + std::string(100'000, ')') + "\n50;1\n60;2\n", 1,
     "Standardeingabe: Zeile 1, Spalte 2: 'k in " + std::string(35, '(') + "…" + std::string(40, ')') +
         "': die Einheit '" + std::string(40, '(') + "…" + std::string(40, ')') +
         "' hat mehr als 8 Klammern ineinander.\n",
     "a hundred thousand parentheses are refused, not followed down the stack"},
};

TEST(FitTest, UnitsAndEncodingsFailNamingWhatToChange) {
    for (const auto& c : unitFailures) {
        SCOPED_TRACE(c.why);
        const CliRun run = RunCli(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace

namespace {

// k so small that nonlinear's sums of squares leave the range of doubles, while
// the fits in logarithms and relative's, weighted by 1/k², fit.
const std::string tinyRates = "T;k\n50;1e-300\n60;3e-300\n70;9e-300\n";
const std::string nonlinearFailure = "Keine Anpassung mit nonlinear: Die Anpassung 'nonlinear' überschreitet den Zahlenbereich";

const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::vector<std::string> outputHolds;
    const char* why;
} failingMethods[] = {
    {{"fit"}, tinyRates, {"eyring", "relative", "arrhenius", "\n" + nonlinearFailure + "\n"},
     "text: the table of those that fitted, then the line"},
    {{"fit", "--format", "tsv"}, tinyRates, {"\nnonlinear\tardelvik\t3\t" + nonlinearFailure + "\t\t", "\nrelative\tardelvik\t3\t98,4"},
     "columns: the method's row holds the message, the next row its values"},
    {{"fit", "--format", "json"}, tinyRates,
     {"{\"method\": \"nonlinear\", \"error\": \"Die Anpassung 'nonlinear' überschreitet den Zahlenbereich\"}",
      "{\"method\": \"arrhenius\", \"Ea\": "},
     "JSON: the error in place of the entry"},
    {{"fit", "--method", "heat-capacity", "--csv"}, "T;k\n50;1e-3\n60;2e-3\n70;4e-3\n",
     {"\nheat-capacity;ardelvik;3;\"Keine Anpassung mit heat-capacity: Zu wenige Messpunkte: 3; "},
     "one method asked for: its row; a message with the column separator quoted"},
};

}  // namespace

// As the window does: every method that fits is reported, each that does not
// with its message, in every format; the exit code and standard error say that
// not all fitted.
TEST(FitTest, AMethodThatCannotFitKeepsItsPlaceWithItsMessage) {
    for (const auto& c : failingMethods) {
        SCOPED_TRACE(c.why);
        const CliRun run = RunCli(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, 1);
        for (const std::string& part : c.outputHolds) EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
        EXPECT_NE(run.err.find("Keine Anpassung mit "), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    const CliRun json = RunCli({"fit", "--format", "json"}, tinyRates);
    const QJsonArray fits = JsonOf(json.out)["fits"].toArray();
    ASSERT_EQ(fits.size(), 5);
    EXPECT_EQ(fits[2].toObject().keys(), (QStringList{"error", "method"}));
    EXPECT_TRUE(fits[3].toObject().contains("dH")) << "relative fits after nonlinear failed";
    EXPECT_EQ(json.err, nonlinearFailure + ".\n");
}
