// The two charts of the Eyring plot with their series and axes, built once and
// then shown with new data; shared by the offscreen rendering and the widget.
#pragma once

#include <chart/EyringPlot.h>

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <array>
#include <vector>

namespace chart {

// The diameter of a point's circle, in the chart's coordinates.
inline constexpr double MarkerSize = 10;

// A scatter series and, for each of its points, the index of that point in the data.
struct PointSeries {
    QScatterSeries* series = nullptr;
    std::vector<int> indices;
};

struct EyringCharts {
    // Creates both charts without an owner: hand each to a scene or a chart view.
    EyringCharts();

    void Show(const EyringPlotData& shown);

    // Whether the curve's legend entry holds its values (EyringPlotData::curveLabel)
    // or its name alone (curveName).
    bool valuesInLegend = true;

    // The index in the data of the point drawn in `chart` nearest to `position`
    // (in the chart's coordinates) and at most `radius` from it; −1 when none is.
    int PointNear(const QChart* chart, QPointF position, double radius) const;

    EyringPlotData data;
    QChart* plot;
    QChart* residuals;
    // In the plot, then in the residuals: the points in the fit, those left out.
    std::array<PointSeries, 4> points;

private:
    QLineSeries* curve_;
    QLineSeries* lower_;
    QLineSeries* upper_;
    QAreaSeries* band_;
    QLineSeries* zero_;
    QValueAxis* plotX_;
    QValueAxis* plotY_;
    QValueAxis* residualX_;
    QValueAxis* residualY_;
};

// 1/T and ln(k/T) of a point, T in kelvin.
QPointF EyringCoordinates(const EyringPoint& point);

}  // namespace chart
