#include "EyringCharts.h"

#include "ChartParts.h"

#include <analysis/Constants.h>
#include <analysis/ResultText.h>

#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace chart {

QPointF EyringCoordinates(const EyringPoint& point) {
    const double kelvin = point.celsius + analysis::CelsiusOffset;
    return {1 / kelvin, std::log(point.k / kelvin)};
}

EyringCharts::EyringCharts() {
    // Back to front: the band, the curve, then the points on top.
    band_ = new QAreaSeries;
    upper_ = new QLineSeries(band_);  // an area series does not own its edges
    lower_ = new QLineSeries(band_);
    band_->setUpperSeries(upper_);
    band_->setLowerSeries(lower_);
    band_->setName(QStringLiteral("95-%-Konfidenzband"));
    QColor bandColour = CurveColour;
    bandColour.setAlpha(50);
    band_->setBrush(bandColour);
    band_->setPen(Qt::NoPen);
    plot->addSeries(band_);
    curve_ = new QLineSeries;
    curve_->setPen(QPen(CurveColour, 2));
    plot->addSeries(curve_);
    fittedEntry_ = AddLegendEntry(plot, QStringLiteral("Messpunkte"), false);
    excludedEntry_ = AddLegendEntry(plot, QStringLiteral("ausgelassen"), true);
    plotX_ = AddAxis(plot, Qt::AlignBottom, QString::fromUtf8(analysis::InverseTemperatureTitle));
    plotY_ = AddAxis(plot, Qt::AlignLeft, QString());  // titled by Show, with the unit of k
    AttachAll(plot, plotX_, plotY_);
    plotPoints = new PointCloud(plot, plotX_, plotY_);
    plot->legend()->setAlignment(Qt::AlignBottom);
    // Small enough for the curve's values to fit beside the other entries.
    QFont legendFont = plot->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
    plot->legend()->setFont(legendFont);

    zero_ = new QLineSeries;
    zero_->setPen(QPen(CurveColour, 1));
    residuals->addSeries(zero_);
    residualX_ = AddAxis(residuals, Qt::AlignBottom, QString::fromUtf8(analysis::InverseTemperatureTitle));
    residualY_ = AddAxis(residuals, Qt::AlignLeft, QString::fromUtf8(analysis::ResidualAxisTitle));
    AttachAll(residuals, residualX_, residualY_);
    residualPoints = new PointCloud(residuals, residualX_, residualY_);
    residuals->legend()->hide();
    Show(data);
}

void EyringCharts::Show(const EyringPlotData& shown) {
    data = shown;
    plotY_->setTitleText(QStringLiteral("ln(k/T), k in ") + data.rateUnit);
    std::vector<PointCloud::Point> plotted, residualsPlotted;
    plotted.reserve(data.points.size());
    residualsPlotted.reserve(data.points.size());
    std::vector<double> xs, ys, residualSizes;
    bool anyExcluded = false;
    for (int i = 0; i < static_cast<int>(data.points.size()); ++i) {
        const EyringPoint& point = data.points[i];
        const QPointF at = EyringCoordinates(point);
        anyExcluded |= point.excluded;
        plotted.push_back({at, point.excluded, i});
        xs.push_back(at.x());
        ys.push_back(at.y());
        if (std::isnan(point.fitted)) continue;
        const double residual = at.y() - point.fitted;
        residualsPlotted.push_back({QPointF(at.x(), residual), point.excluded, i});
        residualSizes.push_back(std::abs(residual));
    }
    plotPoints->SetPoints(std::move(plotted));
    residualPoints->SetPoints(std::move(residualsPlotted));

    QList<QPointF> curve, lower, upper;
    for (const EyringCurveSample& sample : data.curve) {
        curve << QPointF(sample.inverseKelvin, sample.fitted);
        lower << QPointF(sample.inverseKelvin, sample.lower);
        upper << QPointF(sample.inverseKelvin, sample.upper);
        xs.push_back(sample.inverseKelvin);
        ys.insert(ys.end(), {sample.lower, sample.upper});
    }
    curve_->replace(curve);
    lower_->replace(lower);
    upper_->replace(upper);
    curve_->setName(valuesInLegend || data.curveName.isEmpty() ? data.curveLabel : data.curveName);
    const bool fitted = !data.curve.empty();
    ShowInLegend(plot, curve_, fitted);
    ShowInLegend(plot, band_, fitted);
    ShowInLegend(plot, excludedEntry_, anyExcluded);
    // An entry shown again gets its text only when the legend is laid out anew,
    // which nothing else may ask for (a legend whose other texts stay the same).
    plot->legend()->layout()->invalidate();

    SetPlotRanges({plotX_, plotY_, residualX_, residualY_, zero_}, xs, 0.05, ys, residualSizes);
}

}  // namespace chart
