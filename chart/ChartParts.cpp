#include "ChartParts.h"

#include "EyringCharts.h"

#include <QLegend>
#include <QLegendMarker>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace chart {

std::pair<double, double> PaddedRange(const std::vector<double>& values, double margin) {
    if (values.empty()) return {0, 1};
    auto [low, high] = std::minmax_element(values.begin(), values.end());
    double span = *high - *low;
    if (span <= 0) span = std::max(std::abs(*low) * 1e-3, 1e-9);
    return {*low - margin * span, *high + margin * span};
}

double RoundingLevel(const std::vector<double>& values) {
    double largest = 1;
    for (double value : values) largest = std::max(largest, std::abs(value));
    return 1e-9 * largest;
}

void SetRange(QValueAxis* axis, std::pair<double, double> range) {
    axis->setRange(range.first, range.second);
    axis->applyNiceNumbers();
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 12);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void SetPlotRanges(const PlotAxes& axes, const std::vector<double>& xs, double xMargin, const std::vector<double>& ys,
                   const std::vector<double>& residualSizes) {
    const auto xRange = PaddedRange(xs, xMargin);
    SetRange(axes.plotX, xRange);
    SetRange(axes.plotY, PaddedRange(ys, 0.08));
    SetRange(axes.residualX, xRange);
    const double residualSize = residualSizes.empty() ? 0 : *std::max_element(residualSizes.begin(), residualSizes.end());
    const double halfHeight = residualSize > RoundingLevel(ys) ? 1.25 * residualSize : 1;
    SetRange(axes.residualY, {-halfHeight, halfHeight});
    axes.zero->replace(QList<QPointF>{{axes.residualX->min(), 0}, {axes.residualX->max(), 0}});
}

QValueAxis* AddAxis(QChart* chart, Qt::Alignment alignment, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    chart->addAxis(axis, alignment);
    return axis;
}

QScatterSeries* AddLegendEntry(QChart* chart, const QString& name, bool hollow) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(MarkerSize);
    series->setPen(QPen(PointColour, 1.5));
    series->setBrush(hollow ? QBrush(Qt::white) : QBrush(PointColour));
    chart->addSeries(series);
    return series;
}

QChart* NewChart() {
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    return chart;
}

void AttachAll(QChart* chart, QAbstractAxis* x, QAbstractAxis* y) {
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

void ShowInLegend(QChart* chart, QAbstractSeries* series, bool shown) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(shown);
}

}  // namespace chart
