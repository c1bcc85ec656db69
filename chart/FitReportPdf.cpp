#include <chart/FitReportPdf.h>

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

class ReportWriter {
public:
    explicit ReportWriter(QTextDocument& document) : cursor_(&document) {
        body_.setFontPointSize(10);
        heading_.setFontPointSize(13);
        heading_.setFontWeight(QFont::Bold);
        title_.setFontPointSize(17);
        title_.setFontWeight(QFont::Bold);
        bold_ = body_;
        bold_.setFontWeight(QFont::Bold);
    }

    void Title(const QString& text) { Block(text, title_, 0); }
    void Heading(const QString& text) { Block(text, heading_, 14); }
    void Paragraph(const QString& text) { Block(text, body_, 4); }
    // The section's heading, then its paragraphs and tables in order.
    void Section(const analysis::ReportSection& section) {
        Heading(Text(section.heading));
        for (const analysis::ReportBlock& block : section.blocks) {
            if (const auto* paragraph = std::get_if<std::string>(&block)) Paragraph(Text(*paragraph));
            else Table(std::get<analysis::TextRows>(block));
        }
    }

    // A table with a bold header row (the first); every cell plain text.
    void Table(const analysis::TextRows& rows) {
        Block(QString(), body_, 4);
        QTextTableFormat format;
        format.setCellPadding(8);  // device pixels, at 300 dpi
        format.setCellSpacing(0);
        format.setBorder(1);
        format.setBorderBrush(Qt::gray);
        format.setBorderCollapse(true);
        format.setHeaderRowCount(1);
        const std::size_t columns = rows.front().size();
        QTextTable* table = cursor_.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t column = 0; column < rows[row].size() && column < columns; ++column)
                table->cellAt(static_cast<int>(row), static_cast<int>(column))
                    .firstCursorPosition()
                    .insertText(Text(rows[row][column]), row == 0 ? bold_ : body_);
        cursor_.movePosition(QTextCursor::End);
    }

private:
    void Block(const QString& text, const QTextCharFormat& format, double spaceBefore) {
        QTextBlockFormat block;
        block.setTopMargin(spaceBefore);
        if (first_) cursor_.setBlockFormat(block);
        else cursor_.insertBlock(block);
        first_ = false;
        cursor_.insertText(text, format);  // plain text: what the user typed is never markup
    }

    QTextCursor cursor_;
    QTextCharFormat body_, heading_, title_, bold_;
    bool first_ = true;
};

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
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(Text(analysis::ReportTitle));
        writer.setCreator(QStringLiteral("Ardelvik"));
        QPainter painter;
        if (!painter.begin(&writer)) throw numtext::Exception("Der Bericht lässt sich nicht als PDF beginnen");

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        document.setDocumentMargin(0);
        BuildReport(document, content);
        const QSizeF page(writer.width(), writer.height());
        document.setPageSize(page);
        for (int index = 0; index < document.pageCount(); ++index) {
            if (index > 0) writer.newPage();
            painter.save();
            painter.translate(0, -index * page.height());
            document.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
            painter.restore();
        }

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
