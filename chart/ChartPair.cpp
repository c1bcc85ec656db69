#include "ChartPair.h"

#include "ChartParts.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QPainter>

namespace chart {

ChartPair::ChartPair() : plot(NewChart()), residuals(NewChart()) {}

int ChartPair::PointNear(const QChart* chart, QPointF position, double radius) const {
    return (chart == plot ? plotPoints : residualPoints)->Near(position, radius);
}

void ChartPair::Render(QGraphicsScene& scene, QPainter& painter, const QRectF& target, double plotShare) {
    const QRectF whole(QPointF(0, 0), target.size());
    const double plotHeight = whole.height() * plotShare;
    plot->setGeometry(QRectF(0, 0, whole.width(), plotHeight));
    residuals->setGeometry(QRectF(0, plotHeight, whole.width(), whole.height() - plotHeight));
    // Without an event loop to run them, the layouts asked for are done here.
    for (QChart* chart : {plot, residuals}) {
        chart->legend()->layout()->activate();
        chart->layout()->activate();
    }
    scene.setSceneRect(whole);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, whole);
    painter.restore();
}

}  // namespace chart
