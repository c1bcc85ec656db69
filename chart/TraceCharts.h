// The two charts of a trace's plot with their series and axes, built once and
// then shown with new data; shared by the offscreen rendering and the widget.
#pragma once

#include "PointCloud.h"

#include <chart/TracePlot.h>

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace chart {

struct TraceCharts {
    // Creates both charts without an owner: hand each to a scene or a chart view.
    TraceCharts();

    void Show(const TracePlotData& shown);

    // The index of the point drawn in `chart` nearest to `position` (in the
    // chart's coordinates) and at most `radius` from it; −1 when none is.
    int PointNear(const QChart* chart, QPointF position, double radius) const;

    TracePlotData data;
    QChart* plot;
    QChart* residuals;
    PointCloud* plotPoints;
    PointCloud* residualPoints;

private:
    QScatterSeries* fittedEntry_;
    QScatterSeries* excludedEntry_;
    QLineSeries* curve_;
    QLineSeries* zero_;
    QValueAxis* plotX_;
    QValueAxis* plotY_;
    QValueAxis* residualX_;
    QValueAxis* residualY_;
};

}  // namespace chart
