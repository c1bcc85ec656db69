#include <chart/TracePlot.h>

#include "TraceCharts.h"

#include <chart/FitText.h>

#include <numtext/Faults.h>

#include <QBuffer>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// The plot's share of the height; the residuals take the rest.
constexpr double PlotShare = 0.6;

// The fitted curve across the points in the fit, at TraceCurveSamples places.
std::vector<QPointF> CurveOf(const traces::Trace& trace, const traces::TraceFit& fit) {
    double first = INFINITY, last = -INFINITY;
    for (std::size_t i = 0; i < trace.t.size(); ++i)
        if (fit.inFit[i]) {
            first = std::min(first, trace.t[i]);
            last = std::max(last, trace.t[i]);
        }
    std::vector<QPointF> curve;
    if (!(first <= last)) return curve;
    for (int i = 0; i < TraceCurveSamples; ++i) {
        const double t = first + (last - first) * i / (TraceCurveSamples - 1);
        curve.emplace_back(t, traces::FittedAt(fit, t));
    }
    return curve;
}

}  // namespace

TracePlotData TracePlotOf(const traces::Trace& trace, const traces::TraceResult& result, const QString& signalTitle,
                          char separator) {
    TracePlotData data;
    data.signalTitle = signalTitle;
    // The trace's name, with its T unless the name is its T (a wide table's column).
    const QString celsius = ShortText(trace.celsius, separator) + QStringLiteral(" °C");
    data.title = Utf8Text(trace.name);
    if (data.title != celsius) data.title += QStringLiteral(", ") + celsius;
    data.points.reserve(trace.t.size());
    for (std::size_t i = 0; i < trace.t.size(); ++i) {
        TracePoint point{.t = trace.t[i], .y = trace.y[i]};
        if (result.fit) {
            point.excluded = !result.fit->inFit[i];
            point.residual = result.fit->residuals[i];
        } else {
            point.excluded = i < trace.left.size() && trace.left[i];
        }
        data.points.push_back(point);
    }
    if (!result.fit) return data;
    const traces::TraceFit& fit = *result.fit;
    data.curve = CurveOf(trace, fit);
    data.curveLabel = Utf8Text(traces::ModelName(fit.model)) + QStringLiteral(": k = ") +
                      Utf8Text(traces::RateText(fit.k, separator)) + u' ' + Utf8Text(fit.kUnit);
    return data;
}

std::vector<TracePlotData> TracePlotsOf(const traces::TraceAnalysis& analysis, const QString& signalTitle, char separator) {
    std::vector<TracePlotData> plots;
    for (std::size_t i = 0; i < analysis.traces.size(); ++i)
        plots.push_back(TracePlotOf(analysis.traces[i], analysis.results[i], signalTitle, separator));
    return plots;
}

void RenderTracePlot(const TracePlotData& data, QPainter& painter, const QRectF& target) {
    RenderTracePlots({data}, 1, target.size(), painter);
}

void RenderTracePlots(const std::vector<TracePlotData>& plots, int columns, QSizeF cell, QPainter& painter) {
    // One set of charts shown with each trace in turn: building them costs more than drawing.
    TraceCharts charts;
    QGraphicsScene scene;  // owns the charts from here on
    scene.addItem(charts.plot);
    scene.addItem(charts.residuals);
    for (std::size_t i = 0; i < plots.size(); ++i) {
        charts.Show(plots[i]);
        const QPointF corner(static_cast<double>(i % columns) * cell.width(), static_cast<double>(i / columns) * cell.height());
        charts.Render(scene, painter, QRectF(corner, cell), PlotShare);
    }
}

int TraceGridColumns(std::size_t traces) {
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(traces)))));
}

QByteArray TracePlotsImage(const std::vector<TracePlotData>& plots, analysis::PlotFormat format, QSize cell) {
    const int columns = TraceGridColumns(plots.size());
    const int rows = std::max(1, static_cast<int>((plots.size() + columns - 1) / columns));
    const QSize size(columns * cell.width(), rows * cell.height());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == analysis::PlotFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Messkurven"));
        QPainter painter(&svg);
        RenderTracePlots(plots, columns, cell, painter);
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            RenderTracePlots(plots, columns, cell, painter);
        }
        if (!image.save(&buffer, "PNG")) throw numtext::Exception("Die Messkurven lassen sich nicht als PNG erzeugen");
    }
    return bytes;
}

}  // namespace chart
