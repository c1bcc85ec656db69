#include <chart/EyringPlotView.h>

#include "ClickableChartView.h"
#include "EyringCharts.h"

#include <chart/FitText.h>

#include <ui/failures/CatchingWidget.h>

#include <numtext/NumberText.h>

#include <QApplication>
#include <QChartView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

using ui::Failures;

namespace chart {

namespace {

// A click this close to a point's centre is a click on it: the circle and a
// little room round it, for a small target.
constexpr double ClickRadius = MarkerSize;

// "T = 25 °C, k = 1,466E-04 L/(mol·s)", with the given decimal separator and
// the unit the points' k are in.
QString PointText(const EyringPoint& point, const QString& rateUnit, char separator) {
    return QStringLiteral("T = %1 °C, k = %2 %3")
        .arg(ShortText(point.celsius, separator), QString::fromStdString(numtext::FormatExponent(point.k, 4, 2, separator)),
             rateUnit);
}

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
}

EyringPlotView::~EyringPlotView() = default;

bool EyringPlotView::event(QEvent* event) {
    return CatchingEvent(Failures(), this, [&] { return QWidget::event(event); });
}

QChartView* EyringPlotView::NewView(QChart* chart, const QString& name) {
    auto* view = new ClickableChartView(
        chart, [this, chart](QPointF inChart) { Clicked(chart, inChart); },
        [this, chart](QPointF inChart) { Hovered(chart, inChart); });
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

void EyringPlotView::Hovered(const QChart* chart, QPointF inChart) {
    const int index = charts_->PointNear(chart, inChart, ClickRadius);
    if (index < 0) QToolTip::hideText();
    else QToolTip::showText(QCursor::pos(), PointText(charts_->data.points[index], charts_->data.rateUnit, separator_), this);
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
    const PointCloud& cloud = *(which == Chart::Plot ? charts_->plotPoints : charts_->residualPoints);
    const auto& points = cloud.Points();
    const auto drawn = std::find_if(points.begin(), points.end(), [index](const PointCloud::Point& point) { return point.index == index; });
    if (drawn == points.end()) throw std::out_of_range("no such point drawn");
    const QPointF inScene = view->chart()->mapToScene(cloud.PositionOf(drawn->value));
    return view->mapTo(this, view->mapFromScene(inScene));
}

}  // namespace chart
