// The pieces of the program's PDF reports (a fit's, the traces'): German text
// set as plain text in a QTextDocument, headings and tables, and the document
// drawn page by page onto an A4 PDF writer.
#pragma once

#include <analysis/ReportText.h>
#include <numtext/Faults.h>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <optional>
#include <string>
#include <variant>

namespace chart {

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
    void Note(const std::optional<std::string>& text) {
        if (text) Paragraph(Utf8(*text));
    }

    // The section's heading, then its paragraphs and tables in order.
    void Section(const analysis::ReportSection& section) {
        Heading(Utf8(section.heading));
        for (const analysis::ReportBlock& block : section.blocks) {
            if (const auto* paragraph = std::get_if<std::string>(&block)) Paragraph(Utf8(*paragraph));
            else Table(std::get<analysis::TextRows>(block));
        }
    }

    // A table whose first row is its header.
    void Table(const analysis::TextRows& rows) {
        QStringList header;
        for (const std::string& cell : rows.front()) header << Utf8(cell);
        QList<QStringList> body;
        for (std::size_t row = 1; row < rows.size(); ++row) {
            QStringList line;
            for (const std::string& cell : rows[row]) line << Utf8(cell);
            body << line;
        }
        Table(header, body);
    }

    // A table with a bold header row; every cell plain text.
    void Table(const QStringList& header, const QList<QStringList>& rows) {
        Block(QString(), body_, 4);
        QTextTableFormat format;
        format.setCellPadding(8);  // device pixels, at 300 dpi
        format.setCellSpacing(0);
        format.setBorder(1);
        format.setBorderBrush(Qt::gray);
        format.setBorderCollapse(true);
        format.setHeaderRowCount(1);
        QTextTable* table = cursor_.insertTable(static_cast<int>(rows.size()) + 1, static_cast<int>(header.size()), format);
        for (int column = 0; column < header.size(); ++column)
            table->cellAt(0, column).firstCursorPosition().insertText(header[column], bold_);
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows[row].size() && column < header.size(); ++column)
                table->cellAt(row + 1, column).firstCursorPosition().insertText(rows[row][column], body_);
        cursor_.movePosition(QTextCursor::End);
    }

private:
    static QString Utf8(const std::string& text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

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

// An A4 report of 300 dpi titled `title`, begun: `painter` draws on its first page.
inline void BeginReportPdf(QPdfWriter& writer, QPainter& painter, const QString& title) {
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Ardelvik"));
    if (!painter.begin(&writer)) throw numtext::Exception("Der Bericht lässt sich nicht als PDF beginnen");
}

// A report's document on `writer`'s pages: its font and margins.
inline void PrepareReportDocument(QTextDocument& document, QPdfWriter& writer) {
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setDocumentMargin(0);
    document.setPageSize(QSizeF(writer.width(), writer.height()));
}

// Every page of `document`, from the writer's current page on.
inline void DrawReportPages(QTextDocument& document, QPdfWriter& writer, QPainter& painter) {
    const QSizeF page(writer.width(), writer.height());
    document.setPageSize(page);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0) writer.newPage();
        painter.save();
        painter.translate(0, -index * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
        painter.restore();
    }
}

}  // namespace chart
