#include <chart/TraceReportPdf.h>

#include "ReportWriter.h"

#include <chart/FitText.h>
#include <chart/TracePlot.h>

#include <analysis/FitText.h>
#include <numtext/Faults.h>
#include <traces/TraceList.h>

#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <QTextObjectInterface>

namespace chart {
namespace {

QString Text(std::string_view text) { return Utf8Text(text); }

// A trace's small plot as one character of the document, drawn as vectors
// where it stands.
constexpr int PlotObject = QTextFormat::UserObject + 1;
constexpr int PlotIndex = QTextFormat::UserProperty + 1;
const QSizeF PlotDesign(TraceCellSize);  // the plot as laid out, scaled to its place on the page

class PlotsInText : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    PlotsInText(std::vector<TracePlotData> plots, double width) : plots_(std::move(plots)), width_(width) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
        return {width_, width_ * PlotDesign.height() / PlotDesign.width()};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override {
        const auto index = static_cast<std::size_t>(format.property(PlotIndex).toInt());
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / PlotDesign.width(), rect.height() / PlotDesign.height());
        RenderTracePlot(plots_.at(index), *painter, QRectF(QPointF(0, 0), PlotDesign));
        painter->restore();
    }

private:
    std::vector<TracePlotData> plots_;
    double width_;
};

QStringList TextsOf(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << Text(text);
    return list;
}

void InsertPlot(QTextDocument& document, std::size_t trace) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setObjectType(PlotObject);
    format.setProperty(PlotIndex, static_cast<int>(trace));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

void ConditionSections(ReportWriter& report, QTextDocument& document, const TraceReportContent& content) {
    const traces::TraceAnalysis& analysis = content.analysis;
    const char separator = content.decimalSeparator;
    const QStringList titles = TextsOf(traces::TraceListTitles(analysis));
    for (const traces::Condition& condition : analysis.conditions) {
        report.Heading(Text(traces::ConditionTitle(condition, separator)));
        report.Paragraph(Text(traces::ConditionSummary(analysis, condition, separator)));
        report.Note(traces::ScatterNote(condition, separator));
        report.Note(traces::OutlierNote(condition, analysis.traces));
        QList<QStringList> rows;
        for (const std::size_t member : condition.members) rows << TextsOf(traces::TraceListRow(analysis, member, separator));
        report.Table(titles, rows);
        report.Paragraph(QString());
        for (const std::size_t member : condition.members) InsertPlot(document, member);
    }
    QList<QStringList> unfitted;
    for (std::size_t i = 0; i < analysis.traces.size(); ++i)
        if (!analysis.results[i].fit) unfitted << TextsOf(traces::TraceListRow(analysis, i, separator));
    if (unfitted.isEmpty()) return;
    report.Heading(QStringLiteral("Nicht angepasst"));
    report.Table(titles, unfitted);
}

void EyringSection(ReportWriter& report, const TraceReportContent& content) {
    const traces::TraceAnalysis& analysis = content.analysis;
    const char separator = content.decimalSeparator;
    report.Heading(QStringLiteral("Eyring (zweistufig: k(T) der Bedingungen mit u(k))"));
    for (const analysis::MethodFit& fit : analysis.eyring)
        report.Paragraph(fit.result ? chart::FitLegend(*fit.result, separator)
                                    : Text(analysis::MethodName(fit.method)) + QStringLiteral(": ") + Text(fit.failure));
    if (!analysis.global && analysis.globalFailure.empty()) return;
    report.Heading(QStringLiteral("Global (alle Kurven zugleich, k(T) aus der Eyring-Gleichung)"));
    if (!analysis.global) {
        report.Paragraph(Text(analysis.globalFailure));
        return;
    }
    const traces::GlobalFit& global = *analysis.global;
    const char* symbols[] = {"ΔH‡", "ΔS‡", "ΔCp‡"};
    const char* units[] = {"kJ/mol", "J/(mol·K)", "J/(mol·K)"};
    for (std::size_t i = 0; i < global.parameters.size(); ++i)
        report.Paragraph(Text(symbols[i]) + QStringLiteral(" = ") + chart::EstimateText(global.parameters[i], separator) + u' ' +
                         Text(units[i]));
    if (!analysis.agreement.empty()) report.Paragraph(Text(traces::AgreementText(analysis.agreement, separator)));
}

}  // namespace

QByteArray TraceReportPdf(const TraceReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter;
        BeginReportPdf(writer, painter, QStringLiteral("Bericht der Messkurven"));

        QTextDocument document;
        PrepareReportDocument(document, writer);
        // Two plots side by side, a little room between them.
        PlotsInText plots(TracePlotsOf(content.analysis, content.signalTitle, content.decimalSeparator),
                          writer.width() * 0.49);
        document.documentLayout()->registerHandler(PlotObject, &plots);
        ReportWriter report(document);
        const traces::TraceAnalysis& analysis = content.analysis;
        report.Title(QStringLiteral("Bericht der Messkurven"));
        report.Paragraph(QStringLiteral("Erstellt am ") +
                         QLocale(QLocale::German, QLocale::Germany)
                             .toString(QDateTime::currentDateTime(), QStringLiteral("d. MMMM yyyy, HH:mm 'Uhr'")));
        report.Paragraph(QStringLiteral("Quelle: ") + Text(content.source));
        report.Paragraph(QStringLiteral("Kurven: %1, Bedingungen: %2").arg(analysis.traces.size()).arg(analysis.conditions.size()));
        for (const std::string& note : analysis.notes) report.Paragraph(Text(note));
        ConditionSections(report, document, content);
        EyringSection(report, content);
        DrawReportPages(document, writer, painter);
        if (!painter.end()) throw numtext::Exception("Der Bericht lässt sich nicht als PDF abschließen");
    }
    return bytes;
}

}  // namespace chart

#include "TraceReportPdf.moc"
