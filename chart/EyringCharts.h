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

// A scatter series and, for each of its points, the index of that point in the data.
struct PointSeries {
    QScatterSeries* series = nullptr;
    std::vector<int> indices;
};

struct EyringCharts {
    // Creates both charts without an owner: hand each to a scene or a chart view.
    EyringCharts();

    void Show(const EyringPlotData& shown);

    // The index in the data of the point of `series` nearest to `position`
    // (in the series' chart's coordinates), or −1 when `series` is none of ours.
    int NearestPoint(const QScatterSeries* series, QPointF position) const;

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
