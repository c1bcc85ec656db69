#include <chart/EyringPlot.h>

#include "EyringCharts.h"

#include <chart/WrittenFile.h>

#include <numtext/Faults.h>

#include <QBuffer>
#include <QFile>
#include <QGraphicsLayout>
#include <QLegend>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace chart {

namespace {

// The plot's share of the height; the residuals take the rest.
constexpr double PlotShare = 2.0 / 3.0;

}  // namespace

void RenderEyringPlot(const EyringPlotData& data, QPainter& painter, const QRectF& target) {
    EyringCharts charts;
    QGraphicsScene scene;  // owns the charts from here on
    scene.addItem(charts.plot);
    scene.addItem(charts.residuals);
    charts.Show(data);
    charts.Render(scene, painter, target, PlotShare);
}

QByteArray EyringPlotImage(const EyringPlotData& data, analysis::PlotFormat format, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QRectF target(QPointF(0, 0), size);
    if (format == analysis::PlotFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(target);
        svg.setTitle(QStringLiteral("Eyring-Diagramm"));
        QPainter painter(&svg);
        RenderEyringPlot(data, painter, target);
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            RenderEyringPlot(data, painter, target);
        }
        if (!image.save(&buffer, "PNG")) throw numtext::Exception("Das Eyring-Diagramm lässt sich nicht als PNG erzeugen");
    }
    return bytes;
}

void SaveEyringPlot(const EyringPlotData& data, const QString& path, QSize size, const analysis::OutputRules& rules) {
    const std::string name = QFile::encodeName(path).toStdString();
    const std::optional<analysis::PlotFormat> format = analysis::PlotFormatOf(name);
    if (!format) throw numtext::Exception(analysis::UnknownPlotFormat(name));
    WriteFileBytes(name, EyringPlotImage(data, *format, size), rules);
}

}  // namespace chart
