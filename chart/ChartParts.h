// The pieces every chart of the program is built of (the Eyring plot, the
// traces): the charts themselves, their axes with nice ticks, the legend's
// entries of points drawn by a PointCloud, and the colours.
#pragma once

#include <QChart>
#include <QLineSeries>
#include <QColor>
#include <QScatterSeries>
#include <QValueAxis>

#include <utility>
#include <vector>

namespace chart {

inline const QColor CurveColour(200, 30, 30);

// The range of `values` widened by `margin` of its span on each side; a single
// value gets a span of its own.
std::pair<double, double> PaddedRange(const std::vector<double>& values, double margin);

// What rounding leaves of a difference of values of the size of `values`.
double RoundingLevel(const std::vector<double>& values);

// Nice ticks, labelled with as many decimals as their step needs.
void SetRange(QValueAxis* axis, std::pair<double, double> range);

// The axes of a plot and its residuals below it: x padded by `xMargin` and the
// same on both, y padded, the residuals' symmetric about a zero line drawn across
// the whole width. Residuals at the level of rounding, as an exact fit through
// two points leaves them, count as zero: an axis scaled to them breaks Qt's nice
// numbers (points off their values, the axis off the zero line).
struct PlotAxes {
    QValueAxis* plotX;
    QValueAxis* plotY;
    QValueAxis* residualX;
    QValueAxis* residualY;
    QLineSeries* zero;
};
void SetPlotRanges(const PlotAxes& axes, const std::vector<double>& xs, double xMargin, const std::vector<double>& ys,
                   const std::vector<double>& residualSizes);

QValueAxis* AddAxis(QChart* chart, Qt::Alignment alignment, const QString& title);

// A series without points, for the legend's entry of the points a PointCloud draws.
QScatterSeries* AddLegendEntry(QChart* chart, const QString& name, bool hollow);

// A chart without an owner, its numbers in the default locale's form.
QChart* NewChart();

void AttachAll(QChart* chart, QAbstractAxis* x, QAbstractAxis* y);

void ShowInLegend(QChart* chart, QAbstractSeries* series, bool shown);

}  // namespace chart
