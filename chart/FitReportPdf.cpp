#include <chart/FitReportPdf.h>

#include "ReportWriter.h"

#include <chart/FitText.h>
#include <chart/WrittenFile.h>

#include <analysis/ReportText.h>
#include <numtext/Faults.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <ctime>
#include <variant>

namespace chart {
namespace {

using analysis::FitResult;

constexpr double PlotDesignWidth = 900;  // the plot as laid out for a file (SaveEyringPlot), scaled to the page

QString Text(std::string_view text) { return Utf8Text(text); }

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void BuildReport(QTextDocument& document, const FitReportContent& content) {
    const FitResult& fit = content.fit;
    const char separator = content.decimalSeparator;
    ReportWriter report(document);
    report.Title(Text(analysis::ReportTitle));
    report.Paragraph(Text(analysis::CreatedText(LocalNow())));
    report.Section(analysis::DataSection(content.source, content.rows,
                                         {content.temperatureUnit, content.rateUnit, content.relativeRateUncertainty}));
    for (const analysis::ReportSection& section :
         analysis::FitSections(fit, content.rateUnit.order, analysis::TemperatureUnit::Celsius, separator))
        report.Section(section);
    report.Section(analysis::MethodsSection(fit, separator));
}

}  // namespace

QByteArray FitReportPdf(const FitReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter;
        BeginReportPdf(writer, painter, Text(analysis::ReportTitle));

        QTextDocument document;
        PrepareReportDocument(document, writer);
        BuildReport(document, content);
        const QSizeF page(writer.width(), writer.height());
        DrawReportPages(document, writer, painter);

        writer.newPage();
        QTextDocument caption;
        caption.documentLayout()->setPaintDevice(&writer);
        caption.setDefaultFont(document.defaultFont());
        caption.setDocumentMargin(0);
        caption.setTextWidth(page.width());
        ReportWriter(caption).Heading(Text(analysis::PlotHeading));
        caption.drawContents(&painter);
        const double scale = page.width() / PlotDesignWidth;
        painter.save();
        painter.translate(0, caption.size().height() * 1.5);
        painter.scale(scale, scale);
        RenderEyringPlot(content.plot, painter, QRectF(0, 0, PlotDesignWidth, PlotDesignWidth));
        painter.restore();
        if (!painter.end()) throw numtext::Exception("Der Bericht lässt sich nicht als PDF abschließen");
    }
    return bytes;
}

void WriteFitReportPdf(const FitReportContent& content, const QString& path, const analysis::OutputRules& rules) {
    WriteFileBytes(path, FitReportPdf(content), rules);
}

}  // namespace chart
