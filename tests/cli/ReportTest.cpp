// ardelvik-cli fit --report and traces --report and --plot: the PDF written offscreen, A4, its text as
// pdftotext reads it; what it needs and cannot do fails in German.
#include "RunCli.h"

#include <analysis/FitInput.h>
#include <analysis/ReportText.h>

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// The window's file with a point left out, which the report lists too.
const std::string windowsFile =
    "T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;ja\n60;3,76e-6;nein\n65;7,33e-6;ja\n70;1,38e-5;ja\n"
    "75;2,56e-5;ja\n80;4,71e-5;ja\n85;8,43e-5;ja\n90;1,47e-4;ja\n";

// The PDF's text, from poppler's pdftotext, its lines joined by spaces: where a
// paragraph breaks is the layout's business.
std::string PdfText(const std::string& path) {
    if (!std::filesystem::exists(PDFTOTEXT)) {
        ADD_FAILURE() << "pdftotext fehlt (" << PDFTOTEXT << "): das Paket poppler-utils installieren (scripts/setup)";
        return {};
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(PDFTOTEXT), {QString::fromStdString(path), QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    return pdftotext.readAllStandardOutput().simplified().toStdString();
}

// The published points with 5 % uncertainties.
const std::string withUncertainties =
    "T in °C;k in L/(mol·s);u(k) in %\n50;9,54e-7;5\n55;1,91e-6;5\n60;3,76e-6;5\n65;7,33e-6;5\n70;1,38e-5;5\n"
    "75;2,56e-5;5\n80;4,71e-5;5\n85;8,43e-5;5\n90;1,47e-4;5\n";

// A row left out is not read, so its cells may hold anything: shown as typed.
const std::string markupLeftOut = windowsFile + "<b>95</b>;<i>&</i>;nein\n";

const struct {
    std::vector<std::string> options;
    std::string input;
    std::vector<std::string> textHolds;
    const char* why;
} reports[] = {
    {{},
     windowsFile,
     {"Bericht der Eyring-Analyse", "Im Fit", "nein", "3,76e-6", "Eyring („eyring“): ln(k/T) gegen 1/T",
      "ΔH‡", "119,8", "Korrelationsmatrix", "Konstanten", "R = 8,31441 J/(mol·K)",
      "ΔH‡ und ΔS‡ wurden durch lineare Anpassung von ln(k/T) gegen 1/T (Eyring-Gleichung) an n = 8 Messpunkte",
      "Eyring-Auftragung mit Residuen", "Residuum"},
     "without --method: eyring's, the data with the row left out, the methods paragraph, the plot"},
    {{"--method", "heat-capacity", "--constants", "codata2018"},
     windowsFile,
     {"Wärmekapazität", "ΔCp‡", "Die Krümmung", "T₀ = 70 °C", "CODATA 2018"},
     "heat-capacity: its curvature sentence, T₀ and the constants' source"},
    {{"--method", "arrhenius"}, withUncertainties,
     {"u(k) in %", "Gewichte aus den angegebenen Unsicherheiten", "ln k gegen 1/T, Gewichte 1/u(ln k)²", "χ² = ",
      "für 7 Freiheitsgrade, χ²/(n − p) = ", "95-%-Intervalle mit z = 1,960", "A in L/(mol·s)"},
     "weighted: the u(k) column, the χ² line, intervals from z"},
    {{"--method", "relative"}, markupLeftOut, {"10 Zeilen, davon 8 im Fit und 2 ausgelassen", "<b>95</b> <i>&</i> nein"},
     "what the user typed is plain text, never markup"},
};

TEST(ReportTest, PdfIsA4WithTheDataTheFitAndThePlot) {
    for (const auto& c : reports) {
        SCOPED_TRACE(c.why);
        const std::string path = TemporaryPath("bericht.pdf");
        std::vector<std::string> arguments{"fit", "--format", "json", "--report", path};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCli(arguments, c.input);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("{\"constants\": ", 0), 0u) << "standard output as without --report";
        const std::string pdf = ReadFile(path);
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos) << "A4: 595 × 842 points";
        EXPECT_NE(pdf.find(" 842"), std::string::npos);
        const std::string text = PdfText(path);
        for (const std::string& part : c.textHolds) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        std::filesystem::remove(path);
    }
}

// The report's paragraphs are the core's sections of the same fit, every one
// (the tables' cells pdftotext may set in another order).
TEST(ReportTest, ParagraphsAreTheCoresSections) {
    const std::string path = TemporaryPath("abschnitte.pdf");
    const CliRun run = RunCli({"fit", "--method", "heat-capacity", "--report", path}, withUncertainties);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const analysis::Measurements measured = analysis::ReadMeasurements(withUncertainties, {','});
    const analysis::FitResult fit = analysis::Fit(measured.points, analysis::Method::HeatCapacity);
    std::vector<analysis::ReportSection> sections = analysis::FitSections(fit, 2, analysis::TemperatureUnit::Celsius, ',');
    sections.push_back(analysis::MethodsSection(fit, ','));
    sections.push_back(analysis::DataSection("Standardeingabe", measured.rows, {.relativeRateUncertainty = true}));
    const std::string text = PdfText(path);
    int paragraphs = 0;
    for (const analysis::ReportSection& section : sections) {
        EXPECT_NE(text.find(section.heading), std::string::npos) << section.heading;
        for (const analysis::ReportBlock& block : section.blocks) {
            const auto* paragraph = std::get_if<std::string>(&block);
            if (!paragraph) continue;
            ++paragraphs;
            EXPECT_NE(text.find(*paragraph), std::string::npos) << *paragraph << "\n" << text;
        }
    }
    EXPECT_GE(paragraphs, 10) << "the curvature sentence, χ², the notes among them";
    std::filesystem::remove(path);
}

// ln A is for A in the unit the fits take k in, said beside it, in the text and
// the report of one command alike; residuals of k are in the unit read.
TEST(ReportTest, LnAIsForAInTheFittedUnitInTheTextAndTheReport) {
    const std::string perMinute =
        "T in °C;k in 1/min\n50;5,724e-5\n60;2,256e-4\n70;8,28e-4\n80;2,826e-3\n90;8,82e-3\n";
    const std::string path = TemporaryPath("arrhenius.pdf");
    const CliRun run = RunCli({"fit", "--method", "arrhenius", "--report", path}, perMinute);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\nln A (A in 1/s)   "), std::string::npos) << run.out;
    const std::string report = PdfText(path);
    EXPECT_NE(report.find("ln A 31,931 ± 0,075 31,693 bis 32,169 A in 1/s"), std::string::npos) << report;
    EXPECT_EQ(report.find("A in 1/min"), std::string::npos) << report;
    std::filesystem::remove(path);

    const CliRun nonlinear = RunCli({"fit", "--method", "nonlinear"}, perMinute);
    EXPECT_NE(nonlinear.out.find("\nT (°C)   k (1/min)   nonlinear k - k_fit in 1/min\n"), std::string::npos)
        << nonlinear.out;
}

TEST(ReportTest, WhatCannotBeWrittenFailsNamingThePath) {
    const std::string unwritable = "/nicht/da/bericht.pdf";
    const CliRun run = RunCli({"fit", "--report", unwritable}, windowsFile);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("„" + unwritable + "“ kann nicht geschrieben werden: ", 0), 0u) << run.err;

    const std::string path = TemporaryPath("ohne-fit.pdf");
    const CliRun unfitted = RunCli({"fit", "--method", "heat-capacity", "--report", path}, "T;k\n50;1e-3\n60;2e-3\n70;4e-3\n");
    EXPECT_EQ(unfitted.exitCode, 1);
    EXPECT_EQ(unfitted.err.rfind("Kein Bericht: Keine Anpassung mit heat-capacity: Zu wenige Messpunkte: 3", 0), 0u)
        << unfitted.err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Kinetic traces of a long table, three runs at two temperatures, the third
// named in markup; the signal falls by exp(−k·t) with a little fixed noise.
std::string LongTraces() {
    std::string text = "t in s;Absorbanz;T in °C;Lauf\n";
    const struct {
        const char* name;
        double celsius;
        double k;
    } runs[] = {{"A", 25, 0.10}, {"B", 25, 0.11}, {"<b>C</b>", 35, 0.25}};
    int i = 0;
    for (const auto& run : runs)
        for (int point = 0; point < 60; ++point, ++i) {
            const double t = 0.5 * point;
            const double y = 0.1 + 0.8 * std::exp(-run.k * t) + 0.003 * std::sin(1.7 * i);
            text += std::to_string(t) + ";" + std::to_string(y) + ";" + std::to_string(run.celsius) + ";" + run.name + "\n";
        }
    return text;
}

TEST(TracesFilesTest, ReportHasASectionPerConditionWithItsTracesAndTheEyringResults) {
    const std::string path = TemporaryPath("kurven.pdf");
    const CliRun run = RunCli({"traces", "--decimal-separator", ".", "--report", path, "-"}, LongTraces());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Kurven: 3, Modell exp1", 0), 0u) << "standard output as without --report";
    const std::string text = PdfText(path);
    for (const std::string part : {"Bericht der Messkurven", "Quelle: Standardeingabe", "Kurven: 3, Bedingungen: 2",
                                   "25 °C k = (", "1/s, 95-%-Intervall (", "aus 2 Kurven", "35 °C", "aus 1 Kurve",
                                   "Kurve T (°C) c (mol/L) Modell n k (1/s) Hinweise", "<b>C</b> 35", "<b>C</b>, 35 °C", "Absorbanz",
                                   "Residuum", "Eyring (zwei"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    std::filesystem::remove(path);

    const CliRun toOutput = RunCli({"traces", "--decimal-separator", ".", "--report", "-", "-"}, LongTraces());
    ASSERT_EQ(toOutput.exitCode, 0) << toOutput.err;
    EXPECT_EQ(toOutput.out.substr(0, 5), "%PDF-") << "the report in the results' place";
}

TEST(TracesFilesTest, PlotDrawsEveryTraceInAGridAsPngOrSvg) {
    const std::string png = TemporaryPath("kurven.png"), svg = TemporaryPath("kurven.svg");
    for (const std::string& path : {png, svg}) {
        const CliRun run = RunCli({"traces", "--decimal-separator", ".", "--plot", path, "-"}, LongTraces());
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    const std::string image = ReadFile(png);
    ASSERT_EQ(image.substr(1, 3), "PNG");
    const auto bigEndian = [&image](std::size_t at) {
        return (unsigned char)image[at] << 24 | (unsigned char)image[at + 1] << 16 | (unsigned char)image[at + 2] << 8 |
               (unsigned char)image[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 2 * 480) << "three traces: two columns of cells 480 wide";
    EXPECT_EQ(bigEndian(20), 2 * 440) << "and two rows of 440";
    const std::string vectors = ReadFile(svg);
    EXPECT_NE(vectors.find("<svg"), std::string::npos);
    EXPECT_NE(vectors.find("&lt;b&gt;C&lt;/b&gt;, 35 °C"), std::string::npos) << "a name in markup is text";
}

TEST(TracesFilesTest, FilesAreCheckedBeforeAnythingIsRead) {
    // A table named as a picture: that name is refused as the plot's by what it holds.
    const std::string table = TemporaryPath("kurven.png");
    WriteFile(table, LongTraces());
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
        const char* why;
    } refusals[] = {
        {{"--plot", TemporaryPath("kurven.jpg")}, 2, "--plot: Unbekanntes Bildformat", "a format by its name"},
        {{"--report", TemporaryPath("kurven.txt")}, 2, "--report: ", "a report not named .pdf"},
        {{"--plot", table}, 1, "--plot: „" + table + "“ kann nicht geschrieben werden: ist die Eingabe",
         "the table read is never written over"},
    };
    for (const auto& c : refusals) {
        std::vector<std::string> arguments{"traces", "--decimal-separator", ".", table};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.why << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.why << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.why << ": nothing read, nothing written";
    }
    EXPECT_EQ(ReadFile(table), LongTraces());
}

}  // namespace
