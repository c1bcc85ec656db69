// The Eyring plot: ln(k/T) against 1/T (T in kelvin, k in L/(mol·s)) with the
// measured points, a method's fitted curve and its 95 % confidence band, and
// below it a second chart of the residuals, ln(k/T) measured minus fitted.
// Points left out of the fit are drawn hollow. All texts are German:
//   axes "1/T in 1/K", "ln(k/T), k in L/(mol·s)", "Residuum" (of ln(k/T));
//   legend "Messpunkte", "ausgelassen", the curve's label, "95-%-Konfidenzband".
// Numbers on the axes use the default QLocale (so "0,0033" under de_DE).
//
// Needs a QApplication (charts are graphics widgets); on the offscreen platform
// (QT_QPA_PLATFORM=offscreen) it needs no display. The interactive form of the
// same charts is EyringPlotView.h.
#pragma once

#include <analysis/OutputFile.h>
#include <analysis/OutputNames.h>

#include <QByteArray>
#include <QSize>
#include <QString>

#include <limits>
#include <vector>

class QPainter;
class QRectF;

namespace chart {

// One measured point.
struct EyringPoint {
    double celsius = 0;       // T in °C, above −273.15
    double k = 0;             // in L/(mol·s), above 0
    bool excluded = false;    // left out of the fit: drawn hollow, its residual too
    // ln(k/T) of the fitted curve at this point's T; NaN: no residual drawn.
    double fitted = std::numeric_limits<double>::quiet_NaN();
};

// The fitted curve at one 1/T: its ln(k/T) and the 95 % confidence band round it.
struct EyringCurveSample {
    double inverseKelvin = 0;
    double fitted = 0;
    double lower = 0;
    double upper = 0;
};

struct EyringPlotData {
    std::vector<EyringPoint> points;
    // In increasing 1/T; empty: no curve and no band. Two samples draw a straight
    // line; curved fits (a method whose curve is not straight in 1/T, or a band,
    // which never is) need more, e.g. 50 across the points' range.
    std::vector<EyringCurveSample> curve;
    // The curve's legend entry with the fitted values, e.g.
    // "relative: ΔH‡ = 120,27 ± 0,15 kJ/mol, ΔS‡ = −10,52 ± 0,48 J/(mol·K)".
    QString curveLabel;
    // The curve's name alone, e.g. "Relativ", for a legend without room for the
    // values (the window's, whose results stand beside it); empty: the label.
    QString curveName;
    // The unit of the k in the ordinate's ln(k/T), named in its title: the
    // points' k are in seconds and mol/L, of the order measured.
    QString rateUnit = QStringLiteral("L/(mol·s)");
};

// Draws both charts into `target` of `painter`'s device: the plot in the upper
// two thirds, the residuals below, sharing one 1/T range.
void RenderEyringPlot(const EyringPlotData& data, QPainter& painter, const QRectF& target);

// Both charts as an image of `size` pixels in `format`, rendered in memory:
// no failure of a file can reach Qt's image writers, and so none of their
// English on standard error.
QByteArray EyringPlotImage(const EyringPlotData& data, analysis::PlotFormat format, QSize size = QSize(900, 900));

// Writes EyringPlotImage to `path`, PNG or SVG by the file name's extension
// (analysis::PlotFormatOf), by chart/WrittenFile.h: an existing file is
// replaced whole or not at all, and no input of `rules` is written over. Throws
// numtext::Exception with a German message naming the file and the reason, e.g.
//   "Unbekanntes Bildformat „plot.jpg“: erwartet wird .png oder .svg"
//   "„/nicht/da/plot.png“ kann nicht geschrieben werden: den Ordner „/nicht/da“ gibt es nicht"
void SaveEyringPlot(const EyringPlotData& data, const QString& path, QSize size = QSize(900, 900),
                    const analysis::OutputRules& rules = {});

}  // namespace chart
