#include <chart/TracePlotView.h>

#include "ClickableChartView.h"
#include "EyringCharts.h"
#include "TraceCharts.h"

#include <chart/FitText.h>

#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

using ui::Failures;

namespace chart {
namespace {

constexpr double ClickRadius = MarkerSize;

// "t = 12,5 s, Signal = 0,4321", with the given decimal separator; as rich
// text that shows the signal's name, which comes from the data, as it stands.
QString PointText(const TracePoint& point, const QString& signalTitle, char separator) {
    const QString text =
        QStringLiteral("t = %1 s, %2 = %3").arg(ShortText(point.t, separator), signalTitle, ShortText(point.y, separator));
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

}  // namespace

TracePlotView::TracePlotView(QWidget* parent) : QWidget(parent), charts_(std::make_unique<TraceCharts>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plotView_ = NewView(charts_->plot, QStringLiteral("Messkurve"));
    layout->addWidget(plotView_, 3);
    residualView_ = NewView(charts_->residuals, QStringLiteral("Residuen der Messkurve"));
    layout->addWidget(residualView_, 2);
}

TracePlotView::~TracePlotView() = default;

bool TracePlotView::event(QEvent* event) {
    return CatchingEvent(Failures(), this, [&] { return QWidget::event(event); });
}

QChartView* TracePlotView::NewView(QChart* chart, const QString& name) {
    auto* view = new ClickableChartView(
        chart, [this, chart](QPointF inChart) { Clicked(chart, inChart); },
        [this, chart](QPointF inChart) { Hovered(chart, inChart); });
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(name);
    return view;  // owns the chart
}

void TracePlotView::Clicked(const QChart* chart, QPointF inChart) {
    const int index = charts_->PointNear(chart, inChart, ClickRadius);
    if (index < 0) return;
    // From the event loop, once the view's mouse handling has returned: the
    // receiver shows new data, after which the index would name another point.
    QMetaObject::invokeMethod(
        this, [this, index, shown = shown_] { if (shown == shown_) emit PointClicked(index); }, Qt::QueuedConnection);
}

void TracePlotView::Hovered(const QChart* chart, QPointF inChart) {
    const int index = charts_->PointNear(chart, inChart, ClickRadius);
    if (index < 0) QToolTip::hideText();
    else QToolTip::showText(QCursor::pos(), PointText(charts_->data.points[index], charts_->data.signalTitle, separator_), this);
}

void TracePlotView::SetData(const TracePlotData& data, char separator) {
    ++shown_;
    separator_ = separator;
    charts_->Show(data);
    plotView_->setAccessibleDescription(data.curveLabel);
}

const TracePlotData& TracePlotView::Data() const { return charts_->data; }

QPoint TracePlotView::PointPosition(int index, Chart which) const {
    const QChartView* view = which == Chart::Plot ? plotView_ : residualView_;
    const PointCloud& cloud = *(which == Chart::Plot ? charts_->plotPoints : charts_->residualPoints);
    const auto& points = cloud.Points();
    const auto drawn = std::find_if(points.begin(), points.end(), [index](const PointCloud::Point& point) { return point.index == index; });
    if (drawn == points.end()) throw std::out_of_range("no such point drawn");
    const QPointF inScene = view->chart()->mapToScene(cloud.PositionOf(drawn->value));
    return view->mapTo(this, view->mapFromScene(inScene));
}

}  // namespace chart
