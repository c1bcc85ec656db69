// A kinetic trace drawn: its signal against t (in s) with the fitted curve, and
// below it a second chart of the residuals, signal minus fit. Points out of the
// fit (before the dead time, beyond initial-rate's part, or left out by the
// user) are drawn hollow. German texts: axes "t in s", the signal's name,
// "Residuum"; legend "Messpunkte", "ausgelassen" and the curve's label.
//
// However many points a trace has, each chart draws them as one item
// (PointCloud.h), and the curve is drawn at CurveSamples places.
//
// Needs a QApplication; on the offscreen platform no display. The interactive
// form is TracePlotView.h; the report's small plots and ardelvik-cli traces
// --plot draw several traces at once (RenderTracePlots).
#pragma once

#include <analysis/OutputNames.h>
#include <traces/TraceAnalysis.h>

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QString>

#include <limits>
#include <vector>

class QPainter;
class QRectF;

namespace chart {

struct TracePoint {
    double t = 0;  // s
    double y = 0;
    bool excluded = false;  // out of the fit: hollow
    // Signal minus fit; NaN: no residual drawn (no fit).
    double residual = std::numeric_limits<double>::quiet_NaN();
};

struct TracePlotData {
    std::vector<TracePoint> points;  // every point of the trace, in its order
    std::vector<QPointF> curve;      // (t, fitted signal) in increasing t; empty: no fit
    QString curveLabel;              // "exp1: k = (93,1 ± 1,2)·1e-3 1/s"
    QString title;                   // above the charts where not empty: the trace's name and T
    QString signalTitle = QStringLiteral("Signal");
};

inline constexpr int TraceCurveSamples = 200;

// A small plot as laid out (the grid's cells, the report's plots), room enough
// for the residuals' axis.
inline constexpr QSize TraceCellSize(480, 440);

// The plot of `trace` with its fit (or its points alone where it has none):
// the curve across the points in the fit, the label from the fit's k
// (traces::RateText), the title the trace's name and T.
TracePlotData TracePlotOf(const traces::Trace& trace, const traces::TraceResult& result, const QString& signalTitle,
                          char separator);

// Every trace of an analysis so.
std::vector<TracePlotData> TracePlotsOf(const traces::TraceAnalysis& analysis, const QString& signalTitle, char separator);

// Both charts into `target`: the plot in the upper two thirds, the residuals below.
void RenderTracePlot(const TracePlotData& data, QPainter& painter, const QRectF& target);

// Several traces in a grid of `columns`, each in a cell of `cell` (device units).
void RenderTracePlots(const std::vector<TracePlotData>& plots, int columns, QSizeF cell, QPainter& painter);

// The columns of the grid RenderTracePlots draws n traces in: near a square.
int TraceGridColumns(std::size_t traces);

// Every trace in its grid as PNG or SVG, made in memory, each in a cell of `cell` pixels.
QByteArray TracePlotsImage(const std::vector<TracePlotData>& plots, analysis::PlotFormat format,
                           QSize cell = TraceCellSize);

}  // namespace chart
