#include "PointCloud.h"

#include "EyringCharts.h"

#include <QChart>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Above every series of Qt Charts, as their scatter points were.
constexpr qreal OverSeries = 100;

// How far a circle's pen reaches from its centre.
constexpr double MarkerReach = MarkerSize / 2 + 1;

void DrawMarker(QPainter& painter, QPointF at, bool hollow) {
    painter.setPen(QPen(PointColour, 1.5));
    painter.setBrush(hollow ? QBrush(Qt::white) : QBrush(PointColour));
    painter.drawEllipse(at, MarkerSize / 2, MarkerSize / 2);
}

QPixmap Marker(bool hollow, double devicePixelRatio) {
    const int side = static_cast<int>(std::ceil(2 * MarkerReach * devicePixelRatio));
    QPixmap marker(side, side);
    marker.setDevicePixelRatio(devicePixelRatio);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMarker(painter, QPointF(MarkerReach, MarkerReach), hollow);
    return marker;
}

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
    return chart_->plotArea().adjusted(-MarkerReach, -MarkerReach, MarkerReach, MarkerReach);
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
    // On a raster each circle is a copy of one drawn once: drawn one by one, the
    // circles of 100,000 points took a quarter of a second each paint. Vector
    // devices (SVG, PDF) get them as shapes.
    const bool raster = painter->paintEngine()->type() == QPaintEngine::Raster;
    const double dpr = painter->device()->devicePixelRatioF();
    const QPixmap sprites[] = {raster ? Marker(false, dpr) : QPixmap(), raster ? Marker(true, dpr) : QPixmap()};
    const QPointF corner(MarkerReach, MarkerReach);
    for (const Drawn& point : drawn) {  // the filled ones first, the hollow ones over them
        if (raster) painter->drawPixmap(point.at - corner, sprites[point.hollow]);
        else DrawMarker(*painter, point.at, point.hollow);
    }
}

}  // namespace chart
