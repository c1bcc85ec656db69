// The two charts of the Eyring plot with their series and axes, built once and
// then shown with new data; shared by the offscreen rendering and the widget.
#pragma once

#include "PointCloud.h"

#include <chart/EyringPlot.h>

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <vector>

namespace chart {

// The diameter of a point's circle, in the chart's coordinates, and its colour.
inline constexpr double MarkerSize = 10;
inline const QColor PointColour(40, 70, 210);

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
    // The points in the plot, and their residuals.
    PointCloud* plotPoints;
    PointCloud* residualPoints;

private:
    // Without points, for the legend's entries of the points in the fit and of those left out.
    QScatterSeries* fittedEntry_;
    QScatterSeries* excludedEntry_;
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
