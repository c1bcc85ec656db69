#include <chart/EyringPlotView.h>

#include "EyringCharts.h"

#include <chart/FitText.h>

#include <ui/failures/CatchingWidget.h>

#include <numtext/NumberText.h>

#include <QApplication>
#include <QChartView>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

using ui::CatchingScrollArea, ui::Failures;

namespace chart {

namespace {

// A click this close to a point's centre is a click on it: the circle and a
// little room round it, for a small target.
constexpr double ClickRadius = MarkerSize;

// "T = 25 °C, k = 1,466E-04 L/(mol·s)", with the given decimal separator.
QString PointText(const EyringPoint& point, char separator) {
    return QStringLiteral("T = %1 °C, k = %2 L/(mol·s)")
        .arg(ShortText(point.celsius, separator), QString::fromStdString(numtext::FormatExponent(point.k, 4, 2, separator)));
}

// A chart view that tells a left click where it was released, in the chart's
// coordinates, when it was released near where it was pressed. The markers of
// Qt Charts report their own clicks from inside their mouse handlers, and a
// caller that shows new data there deletes the marker whose handler is still
// running; here the markers never see the left button at all.
class ClickableChartView : public CatchingScrollArea<QChartView> {
public:
    ClickableChartView(QChart* chart, std::function<void(QPointF inChart)> clicked)
        : CatchingScrollArea<QChartView>(chart), clicked_(std::move(clicked)) {}

protected:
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
        clicked_(chart()->mapFromScene(mapToScene(event->position().toPoint())));
    }

private:
    std::function<void(QPointF)> clicked_;
    std::optional<QPointF> pressedAt_;
};

}  // namespace

EyringPlotView::EyringPlotView(QWidget* parent) : QWidget(parent), charts_(std::make_unique<EyringCharts>()) {
    // A window's plot shares its width with a table and its results show the
    // values, which in one row of legend would be cut: the legend names the curve.
    charts_->valuesInLegend = false;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plotView_ = NewView(charts_->plot, QStringLiteral("Eyring-Diagramm"));
    layout->addWidget(plotView_, 3);
    residualView_ = NewView(charts_->residuals, QStringLiteral("Residuen"));
    layout->addWidget(residualView_, 2);
    for (const PointSeries& points : charts_->points) {
        QScatterSeries* series = points.series;
        connect(series, &QScatterSeries::hovered, this, [this, series](const QPointF& value, bool entered) {
            const int index = charts_->PointNear(series->chart(), series->chart()->mapToPosition(value, series), ClickRadius);
            if (!entered || index < 0) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(), PointText(charts_->data.points[index], separator_), this);
        });
    }
}

EyringPlotView::~EyringPlotView() = default;

bool EyringPlotView::event(QEvent* event) {
    return CatchingEvent(Failures(), this, [&] { return QWidget::event(event); });
}

QChartView* EyringPlotView::NewView(QChart* chart, const QString& name) {
    auto* view = new ClickableChartView(chart, [this, chart](QPointF inChart) { Clicked(chart, inChart); });
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(name);
    return view;  // owns the chart
}

void EyringPlotView::Clicked(const QChart* chart, QPointF inChart) {
    const int index = charts_->PointNear(chart, inChart, ClickRadius);
    if (index < 0) return;
    // Reported from the event loop, after the view's mouse handling has
    // returned: the receiver may show new data. Data shown in between make the
    // click void, as its index belongs to the data that were clicked.
    QMetaObject::invokeMethod(
        this, [this, index, shown = shown_] { if (shown == shown_) emit PointClicked(index); }, Qt::QueuedConnection);
}

void EyringPlotView::SetData(const EyringPlotData& data, char separator) {
    ++shown_;
    separator_ = separator;
    charts_->Show(data);
    // The curve with its values, as the results beside the plot show them.
    plotView_->setAccessibleDescription(data.curveLabel);
}

const EyringPlotData& EyringPlotView::Data() const { return charts_->data; }

QPoint EyringPlotView::PointPosition(int index, Chart which) const {
    const QChartView* view = which == Chart::Plot ? plotView_ : residualView_;
    for (const PointSeries& points : charts_->points) {
        if (points.series->chart() != view->chart()) continue;
        const auto at = std::find(points.indices.begin(), points.indices.end(), index);
        if (at == points.indices.end()) continue;
        const QPointF value = points.series->at(static_cast<int>(at - points.indices.begin()));
        const QPointF inScene = view->chart()->mapToScene(view->chart()->mapToPosition(value, points.series));
        return view->mapTo(this, view->mapFromScene(inScene));
    }
    throw std::out_of_range("no such point drawn");
}

}  // namespace chart
