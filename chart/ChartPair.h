// The two charts of each of the program's plots (the Eyring plot, a trace):
// the data above, their residuals below, the points of each drawn by one
// PointCloud; rendered into any painter, or shown by a PlotPairView.
#pragma once

#include "PointCloud.h"

#include <QChart>

class QGraphicsScene;
class QPainter;

namespace chart {

struct ChartPair {
    // Creates both charts without an owner: hand each to a scene or a chart view.
    ChartPair();
    virtual ~ChartPair() = default;
    ChartPair(const ChartPair&) = delete;
    ChartPair& operator=(const ChartPair&) = delete;

    // The index in the data of the point drawn in `chart` nearest to `position`
    // (in the chart's coordinates) and at most `radius` from it; −1 when none is.
    int PointNear(const QChart* chart, QPointF position, double radius) const;

    // Lays both out and draws them into `target`, the plot in `plotShare` of
    // its height, the residuals below; `scene` holds them.
    void Render(QGraphicsScene& scene, QPainter& painter, const QRectF& target, double plotShare);

    QChart* plot;
    QChart* residuals;
    PointCloud* plotPoints = nullptr;
    PointCloud* residualPoints = nullptr;
};

}  // namespace chart
