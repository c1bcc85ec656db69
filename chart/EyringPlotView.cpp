#include <chart/EyringPlotView.h>

#include "EyringCharts.h"

#include <numtext/NumberText.h>

#include <QChartView>
#include <QToolTip>
#include <QVBoxLayout>

namespace chart {

namespace {

// "T = 25 °C, k = 1,466E-04 L/(mol·s)", with the program's decimal separator.
QString PointText(const EyringPoint& point) {
    QString celsius = QString::number(point.celsius, 'g', 10);
    celsius.replace(u'.', QChar::fromLatin1(numtext::DecimalSeparator()));
    return QStringLiteral("T = %1 °C, k = %2 L/(mol·s)")
        .arg(celsius, QString::fromStdString(numtext::FormatExponent(point.k, 4, 2)));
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
    layout->addWidget(NewView(charts_->plot, QStringLiteral("Eyring-Diagramm")), 2);
    layout->addWidget(NewView(charts_->residuals, QStringLiteral("Residuen")), 1);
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

void EyringPlotView::SetData(const EyringPlotData& data) { charts_->Show(data); }

const EyringPlotData& EyringPlotView::Data() const { return charts_->data; }

QPoint EyringPlotView::PointPosition(int index) const {
    const PointSeries& points = charts_->points[charts_->data.points[index].excluded ? 1 : 0];
    auto* view = qobject_cast<QChartView*>(charts_->plot->scene()->views().value(0));
    const QPointF inScene = charts_->plot->mapToScene(
        charts_->plot->mapToPosition(EyringCoordinates(charts_->data.points[index]), points.series));
    return view->mapTo(this, view->mapFromScene(inScene));
}

}  // namespace chart
