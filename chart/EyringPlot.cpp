#include <chart/EyringPlot.h>

#include "EyringCharts.h"
#include "FileFailure.h"

#include <numtext/Faults.h>

#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLegend>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace chart {

namespace {

// The plot's share of the height; the residuals take the rest.
constexpr double PlotShare = 2.0 / 3.0;

}  // namespace

void RenderEyringPlot(const EyringPlotData& data, QPainter& painter, const QRectF& target) {
    EyringCharts charts;
    QGraphicsScene scene;  // owns the charts from here on
    const QRectF whole(QPointF(0, 0), target.size());
    const double plotHeight = whole.height() * PlotShare;
    scene.addItem(charts.plot);
    scene.addItem(charts.residuals);
    charts.plot->setGeometry(QRectF(0, 0, whole.width(), plotHeight));
    charts.residuals->setGeometry(QRectF(0, plotHeight, whole.width(), whole.height() - plotHeight));
    charts.Show(data);
    // Without an event loop to run them, the layouts that Show() asked for are done here.
    for (QChart* chart : {charts.plot, charts.residuals}) {
        chart->legend()->layout()->activate();
        chart->layout()->activate();
    }
    scene.setSceneRect(whole);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, whole);
    painter.restore();
}

void SaveEyringPlot(const EyringPlotData& data, const QString& path, QSize size) {
    const QString format = QFileInfo(path).suffix().toLower();
    if (format != QLatin1String("png") && format != QLatin1String("svg"))
        throw numtext::Exception(QStringLiteral("Unbekanntes Bildformat „%1“: erwartet wird .png oder .svg")
                                     .arg(QFileInfo(path).fileName())
                                     .toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) CannotWrite(path, file.errorString());
    const QRectF target(QPointF(0, 0), size);
    if (format == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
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
        if (!image.save(&file, "PNG")) CannotWrite(path, file.errorString());
    }
    if (!file.commit()) CannotWrite(path, file.errorString());
}

}  // namespace chart
