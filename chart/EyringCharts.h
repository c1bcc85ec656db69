// The two charts of the Eyring plot with their series and axes, built once and
// then shown with new data; shared by the offscreen rendering and the widget.
#pragma once

#include "ChartPair.h"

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

struct EyringCharts : ChartPair {
    EyringCharts();

    void Show(const EyringPlotData& shown);

    // Whether the curve's legend entry holds its values (EyringPlotData::curveLabel)
    // or its name alone (curveName).
    bool valuesInLegend = true;

    EyringPlotData data;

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
