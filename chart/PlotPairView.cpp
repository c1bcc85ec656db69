#include <chart/PlotPairView.h>

#include "ChartPair.h"
#include "ClickableChartView.h"
#include "EyringCharts.h"

#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

using ui::Failures;

namespace chart {
namespace {

// A click this close to a point's centre is a click on it: the circle and a
// little room round it, for a small target.
constexpr double ClickRadius = MarkerSize;

}  // namespace

PlotPairView::PlotPairView(std::unique_ptr<ChartPair> charts, const QString& plotName, const QString& residualsName,
                           QWidget* parent)
    : QWidget(parent), charts_(std::move(charts)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plotView_ = NewView(charts_->plot, plotName);
    layout->addWidget(plotView_, 3);
    residualView_ = NewView(charts_->residuals, residualsName);
    layout->addWidget(residualView_, 2);
}

PlotPairView::~PlotPairView() = default;

bool PlotPairView::event(QEvent* event) {
    return CatchingEvent(Failures(), this, [&] { return QWidget::event(event); });
}

QChartView* PlotPairView::NewView(QChart* chart, const QString& name) {
    auto* view = new ClickableChartView(
        chart, [this, chart](QPointF inChart) { Clicked(chart, inChart); },
        [this, chart](QPointF inChart) { Hovered(chart, inChart); });
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(name);
    return view;  // owns the chart
}

void PlotPairView::Clicked(const QChart* chart, QPointF inChart) {
    const int index = charts_->PointNear(chart, inChart, ClickRadius);
    if (index < 0) return;
    // Reported from the event loop, after the view's mouse handling has
    // returned: the receiver may show new data. Data shown in between make the
    // click void, as its index belongs to the data that were clicked.
    QMetaObject::invokeMethod(
        this, [this, index, shown = shown_] { if (shown == shown_) emit PointClicked(index); }, Qt::QueuedConnection);
}

void PlotPairView::Hovered(const QChart* chart, QPointF inChart) {
    const int index = charts_->PointNear(chart, inChart, ClickRadius);
    if (index < 0) QToolTip::hideText();
    else QToolTip::showText(QCursor::pos(), PointText(index), this);
}

QPoint PlotPairView::PointPosition(int index, Chart which) const {
    const QChartView* view = which == Chart::Plot ? plotView_ : residualView_;
    const PointCloud& cloud = *(which == Chart::Plot ? charts_->plotPoints : charts_->residualPoints);
    const auto& points = cloud.Points();
    const auto drawn = std::find_if(points.begin(), points.end(), [index](const PointCloud::Point& point) { return point.index == index; });
    if (drawn == points.end()) throw std::out_of_range("no such point drawn");
    const QPointF inScene = view->chart()->mapToScene(cloud.PositionOf(drawn->value));
    return view->mapTo(this, view->mapFromScene(inScene));
}

}  // namespace chart
