// A fit's report to keep, as a PDF: German, A4 portrait, its text selectable.
// The command line (fit --report) and the analysis window write it alike.
//
// Page 1 on:
//   "Bericht der Eyring-Analyse", when and from what (the source's name)
//   Daten        every row as read, those left out too, in the units read
//                ("T in °C", "k in L/(mol·s)", "u(k) in %"), with "Im Fit: ja/nein"
//   Verfahren    the method's name and what it fits with which weights
//                (analysis::DescriptionOf), weighted by uncertainties or not
//   Konstanten   the set's name, R, ln(kB/h) and where they come from
//   Ergebnisse   each parameter and ΔG‡ with its standard error and 95 % interval
//                (and Monte Carlo's where drawn), R², the χ² lines, the
//                curvature sentence and the notes where they apply
//                (analysis/FitText.h), and the correlation matrix
//   Methoden     the paragraph to cite (analysis/MethodsParagraph.h)
// Last page: the Eyring plot with its residuals (chart/EyringPlot.h), drawn as
// vectors.
//
// Everything the data's writer typed is set as plain text, never as markup.
// Needs a QApplication (the plot's charts are graphics widgets); works on the
// offscreen platform.
#pragma once

#include <chart/EyringPlot.h>

#include <analysis/Fit.h>
#include <analysis/FitInput.h>
#include <analysis/OutputFile.h>
#include <analysis/Units.h>

#include <QByteArray>

#include <QString>

#include <string>
#include <vector>

namespace chart {

struct FitReportContent {
    std::string source;                      // where the data come from: a file's name, "Standardeingabe"
    std::vector<analysis::RowCells> rows;    // as typed, those left out too
    analysis::TemperatureUnit temperatureUnit = analysis::TemperatureUnit::Celsius;
    analysis::RateUnit rateUnit = analysis::DefaultRateUnit();
    bool relativeRateUncertainty = false;    // u(k) in %
    analysis::FitResult fit;                 // of the rows in the fit
    EyringPlotData plot;                     // e.g. EyringPlotOf(points, &fit, separator)
    char decimalSeparator = ',';
};

// The report as the bytes of a PDF, made in memory.
QByteArray FitReportPdf(const FitReportContent& content);

// Writes FitReportPdf to `path` (chart/WrittenFile.h): an existing file
// is replaced whole or not at all, and no input of `rules` is written over. The
// name's ending is the caller's (analysis/OutputNames.h). Throws
// numtext::Exception with a German message naming the file and the reason:
//   "„/nicht/da/bericht.pdf“ kann nicht geschrieben werden: den Ordner „/nicht/da“ gibt es nicht"
void WriteFitReportPdf(const FitReportContent& content, const QString& path, const analysis::OutputRules& rules = {});

}  // namespace chart
