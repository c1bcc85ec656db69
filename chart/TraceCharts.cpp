#include "TraceCharts.h"

#include "ChartParts.h"
#include "EyringCharts.h"

#include <QGraphicsLayout>
#include <QLegend>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace chart {

TraceCharts::TraceCharts() {
    curve_ = new QLineSeries;
    curve_->setPen(QPen(CurveColour, 2));
    plot->addSeries(curve_);
    fittedEntry_ = AddLegendEntry(plot, QStringLiteral("Messpunkte"), false);
    excludedEntry_ = AddLegendEntry(plot, QStringLiteral("ausgelassen"), true);
    plotX_ = AddAxis(plot, Qt::AlignBottom, QStringLiteral("t in s"));
    plotY_ = AddAxis(plot, Qt::AlignLeft, QString());  // titled by Show, with the signal's name
    AttachAll(plot, plotX_, plotY_);
    plotPoints = new PointCloud(plot, plotX_, plotY_);
    plot->legend()->setAlignment(Qt::AlignBottom);
    QFont legendFont = plot->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
    plot->legend()->setFont(legendFont);

    zero_ = new QLineSeries;
    zero_->setPen(QPen(CurveColour, 1));
    residuals->addSeries(zero_);
    residualX_ = AddAxis(residuals, Qt::AlignBottom, QStringLiteral("t in s"));
    residualY_ = AddAxis(residuals, Qt::AlignLeft, QStringLiteral("Residuum"));
    AttachAll(residuals, residualX_, residualY_);
    residualPoints = new PointCloud(residuals, residualX_, residualY_);
    residuals->legend()->hide();
    Show(data);
}

void TraceCharts::Show(const TracePlotData& shown) {
    data = shown;
    // Qt Charts takes titles as rich text; these come from the data, and are plain.
    plot->setTitle(data.title.toHtmlEscaped());
    plotY_->setTitleText(data.signalTitle.toHtmlEscaped());
    std::vector<PointCloud::Point> plotted, residualsPlotted;
    plotted.reserve(data.points.size());
    std::vector<double> ts, ys, residualSizes;
    ts.reserve(data.points.size());
    ys.reserve(data.points.size());
    bool anyExcluded = false;
    for (int i = 0; i < static_cast<int>(data.points.size()); ++i) {
        const TracePoint& point = data.points[i];
        anyExcluded |= point.excluded;
        plotted.push_back({QPointF(point.t, point.y), point.excluded, i});
        ts.push_back(point.t);
        ys.push_back(point.y);
        if (std::isnan(point.residual)) continue;
        residualsPlotted.push_back({QPointF(point.t, point.residual), point.excluded, i});
        residualSizes.push_back(std::abs(point.residual));
    }
    plotPoints->SetPoints(std::move(plotted));
    residualPoints->SetPoints(std::move(residualsPlotted));
    curve_->replace(QList<QPointF>(data.curve.begin(), data.curve.end()));
    curve_->setName(data.curveLabel);
    ShowInLegend(plot, curve_, !data.curve.empty());
    ShowInLegend(plot, excludedEntry_, anyExcluded);
    plot->legend()->layout()->invalidate();  // an entry shown again gets its text only so

    SetPlotRanges({plotX_, plotY_, residualX_, residualY_, zero_}, ts, 0.03, ys, residualSizes);
}

}  // namespace chart
