// A chart view of the program's plots (the Eyring plot, the traces): it tells
// where the mouse moves, and where a left click was released when it was
// released near where it was pressed, in the chart's coordinates; the caller
// shows new data only from the event loop afterwards. A failure in its event
// handling goes to the program's failure receiver.
#pragma once

#include <ui/failures/CatchingWidget.h>

#include <QApplication>
#include <QChartView>
#include <QMouseEvent>

#include <functional>
#include <optional>
#include <utility>

namespace chart {

class ClickableChartView : public ui::CatchingScrollArea<QChartView> {
public:
    using Report = std::function<void(QPointF inChart)>;
    ClickableChartView(QChart* chart, Report clicked, Report moved)
        : ui::CatchingScrollArea<QChartView>(chart), clicked_(std::move(clicked)), moved_(std::move(moved)) {
        viewport()->setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QChartView::mouseMoveEvent(event);
        moved_(InChart(event->position()));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QChartView::mousePressEvent(event);
        pressedAt_ = event->position();
        event->accept();
    }
    // The second press of a quick pair is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !pressedAt_) return QChartView::mouseReleaseEvent(event);
        const QPointF pressedAt = *std::exchange(pressedAt_, std::nullopt);
        event->accept();
        if ((event->position() - pressedAt).manhattanLength() > QApplication::startDragDistance()) return;
        clicked_(InChart(event->position()));
    }

private:
    QPointF InChart(QPointF inView) const { return chart()->mapFromScene(mapToScene(inView.toPoint())); }

    Report clicked_;
    Report moved_;
    std::optional<QPointF> pressedAt_;
};

}  // namespace chart
