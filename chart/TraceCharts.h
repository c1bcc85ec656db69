// The two charts of a trace's plot with their series and axes, built once and
// then shown with new data; shared by the offscreen rendering and the widget.
#pragma once

#include "ChartPair.h"

#include <chart/TracePlot.h>

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace chart {

struct TraceCharts : ChartPair {
    TraceCharts();

    void Show(const TracePlotData& shown);

    TracePlotData data;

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
