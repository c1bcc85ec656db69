// The measured points of one chart, drawn by one graphics item over the chart's
// plot area. Qt Charts' scatter series makes an item per point and groups them
// at a cost that grows with the square of their number: 100,000 points kept
// the window busy for minutes. Here a paint draws one circle per pixel that
// points fall on, however many share it, and the point under the mouse is found
// among all of them, drawn on top or not.
#pragma once

#include <QGraphicsObject>

#include <vector>

class QChart;
class QValueAxis;

namespace chart {

class PointCloud : public QGraphicsObject {
public:
    struct Point {
        QPointF value;  // in the axes' values
        bool hollow = false;
        int index = 0;  // in the plot's data
    };

    // Drawn over `chart`, a child of it, at the places `x` and `y` give the values.
    PointCloud(QChart* chart, const QValueAxis* x, const QValueAxis* y);

    void SetPoints(std::vector<Point> points);
    const std::vector<Point>& Points() const { return points_; }

    // Where a value is drawn, in the chart's coordinates.
    QPointF PositionOf(QPointF value) const;
    // The data index of the point drawn nearest to `position` (in the chart's
    // coordinates) and at most `radius` from it; −1 when none is.
    int Near(QPointF position, double radius) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const QChart* chart_;
    const QValueAxis* x_;
    const QValueAxis* y_;
    std::vector<Point> points_;
};

}  // namespace chart
