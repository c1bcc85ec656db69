#include <chart/EyringPlotView.h>

#include "EyringCharts.h"

#include <chart/FitText.h>

#include <numtext/NumberText.h>

#include <QChartView>
#include <QToolTip>
#include <QVBoxLayout>

namespace chart {

namespace {

// "T = 25 °C, k = 1,466E-04 L/(mol·s)", with the program's decimal separator.
QString PointText(const EyringPoint& point) {
    return QStringLiteral("T = %1 °C, k = %2 L/(mol·s)")
        .arg(ShortText(point.celsius, numtext::DecimalSeparator()),
             QString::fromStdString(numtext::FormatExponent(point.k, 4, 2)));
}

QChartView* NewView(QChart* chart, const QString& name) {
    auto* view = new QChartView(chart);  // owns the chart
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(name);
    return view;
}

}  // namespace

EyringPlotView::EyringPlotView(QWidget* parent) : QWidget(parent), charts_(std::make_unique<EyringCharts>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plotView_ = NewView(charts_->plot, QStringLiteral("Eyring-Diagramm"));
    layout->addWidget(plotView_, 3);
    layout->addWidget(NewView(charts_->residuals, QStringLiteral("Residuen")), 2);
    for (const PointSeries& points : charts_->points) {
        QScatterSeries* series = points.series;
        connect(series, &QScatterSeries::clicked, this, [this, series](const QPointF& value) {
            const int index = charts_->NearestPoint(series, series->chart()->mapToPosition(value, series));
            if (index >= 0) emit PointClicked(index);
        });
        connect(series, &QScatterSeries::hovered, this, [this, series](const QPointF& value, bool entered) {
            const int index = charts_->NearestPoint(series, series->chart()->mapToPosition(value, series));
            if (!entered || index < 0) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(), PointText(charts_->data.points[index]), this);
        });
    }
}

EyringPlotView::~EyringPlotView() = default;

void EyringPlotView::SetData(const EyringPlotData& data) {
    charts_->Show(data);
    // What a sighted user reads off the legend.
    plotView_->setAccessibleDescription(data.curveLabel);
}

const EyringPlotData& EyringPlotView::Data() const { return charts_->data; }

QPoint EyringPlotView::PointPosition(int index) const {
    const PointSeries& points = charts_->points[charts_->data.points[index].excluded ? 1 : 0];
    const QPointF inScene = charts_->plot->mapToScene(
        charts_->plot->mapToPosition(EyringCoordinates(charts_->data.points[index]), points.series));
    return plotView_->mapTo(this, plotView_->mapFromScene(inScene));
}

}  // namespace chart
