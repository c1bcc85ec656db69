#include "PointCloud.h"

#include "EyringCharts.h"

#include <QChart>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Above every series of Qt Charts, as their scatter points were.
constexpr qreal OverSeries = 100;

}  // namespace

PointCloud::PointCloud(QChart* chart, const QValueAxis* x, const QValueAxis* y)
    : QGraphicsObject(chart), chart_(chart), x_(x), y_(y) {
    setZValue(OverSeries);
    setAcceptedMouseButtons(Qt::NoButton);  // the view resolves clicks (EyringPlotView.h)
    connect(chart, &QChart::plotAreaChanged, this, [this] { prepareGeometryChange(); });
    for (const QValueAxis* axis : {x, y}) connect(axis, &QValueAxis::rangeChanged, this, [this] { update(); });
}

void PointCloud::SetPoints(std::vector<Point> points) {
    points_ = std::move(points);
    update();
}

QPointF PointCloud::PositionOf(QPointF value) const {
    const QRectF area = chart_->plotArea();
    return {area.left() + (value.x() - x_->min()) / (x_->max() - x_->min()) * area.width(),
            area.bottom() - (value.y() - y_->min()) / (y_->max() - y_->min()) * area.height()};
}

int PointCloud::Near(QPointF position, double radius) const {
    int nearest = -1;
    double nearestDistance = radius * radius;
    for (const Point& point : points_) {
        const QPointF offset = PositionOf(point.value) - position;
        const double distance = QPointF::dotProduct(offset, offset);
        if (distance <= nearestDistance) {  // of points drawn alike, the last, as on top
            nearest = point.index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QRectF PointCloud::boundingRect() const {
    const double reach = MarkerSize / 2 + 1;
    return chart_->plotArea().adjusted(-reach, -reach, reach, reach);
}

void PointCloud::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (x_->max() <= x_->min() || y_->max() <= y_->min()) return;
    // One circle per pixel and kind, at the first point on it: the others
    // would cover it exactly, or within a pixel.
    struct Drawn {
        bool hollow;
        QPoint pixel;
        QPointF at;
    };
    std::vector<Drawn> drawn;
    drawn.reserve(points_.size());
    for (const Point& point : points_) {
        const QPointF at = PositionOf(point.value);
        drawn.push_back({point.hollow, at.toPoint(), at});
    }
    const auto key = [](const Drawn& d) { return std::tuple(d.hollow, d.pixel.x(), d.pixel.y()); };
    std::stable_sort(drawn.begin(), drawn.end(), [&](const Drawn& a, const Drawn& b) { return key(a) < key(b); });
    drawn.erase(std::unique(drawn.begin(), drawn.end(), [&](const Drawn& a, const Drawn& b) { return key(a) == key(b); }),
                drawn.end());
    painter->setPen(QPen(PointColour, 1.5));
    const double radius = MarkerSize / 2;
    for (const Drawn& point : drawn) {  // the filled ones first, the hollow ones over them
        painter->setBrush(point.hollow ? QBrush(Qt::white) : QBrush(PointColour));
        painter->drawEllipse(point.at, radius, radius);
    }
}

}  // namespace chart
