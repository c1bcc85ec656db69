#include <chart/FitReportPdf.h>

#include "ReportWriter.h"

#include <chart/FitText.h>
#include <chart/WrittenFile.h>

#include <analysis/FitText.h>
#include <analysis/MethodsParagraph.h>
#include <numtext/Faults.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <optional>

namespace chart {
namespace {

using analysis::FitResult;

constexpr double PlotDesignWidth = 900;  // the plot as laid out for a file (SaveEyringPlot), scaled to the page
const QString None = QStringLiteral("–");

QString Text(std::string_view text) { return Utf8Text(text); }

bool AnyCell(const std::vector<analysis::RowCells>& rows, std::string analysis::RowCells::*cell) {
    return std::any_of(rows.begin(), rows.end(), [cell](const analysis::RowCells& row) {
        return (row.*cell).find_first_not_of(' ') != std::string::npos;
    });
}

void DataSection(ReportWriter& report, const FitReportContent& content) {
    const std::vector<analysis::RowCells>& rows = content.rows;
    const int inFit = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.inFit; }));
    report.Heading(QStringLiteral("Daten"));
    report.Paragraph(QStringLiteral("Quelle: ") + Text(content.source));
    report.Paragraph(QStringLiteral("%1 Zeilen, davon %2 im Fit und %3 ausgelassen (Im Fit: nein)")
                         .arg(rows.size())
                         .arg(inFit)
                         .arg(static_cast<int>(rows.size()) - inFit));
    if (content.rateUnit.order != 1)
        report.Paragraph(QStringLiteral("Standardzustand: ") + Text(analysis::StandardState));
    const bool rateUncertainty = AnyCell(rows, &analysis::RowCells::rateUncertainty);
    const bool temperatureUncertainty = AnyCell(rows, &analysis::RowCells::temperatureUncertainty);
    QStringList header{QStringLiteral("Nr."),
                       QStringLiteral("T in ") + Text(analysis::TemperatureUnitName(content.temperatureUnit)),
                       QStringLiteral("k in ") + Text(content.rateUnit.name)};
    if (rateUncertainty)
        header << QStringLiteral("u(k) in ") + (content.relativeRateUncertainty ? QStringLiteral("%")
                                                                                : Text(content.rateUnit.name));
    if (temperatureUncertainty) header << QStringLiteral("u(T) in K");
    header << QStringLiteral("Im Fit");
    QList<QStringList> cells;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const analysis::RowCells& row = rows[i];
        QStringList line{QString::number(i + 1), Text(row.temperature), Text(row.rate)};
        if (rateUncertainty) line << Text(row.rateUncertainty);
        if (temperatureUncertainty) line << Text(row.temperatureUncertainty);
        line << (row.inFit ? QStringLiteral("ja") : QStringLiteral("nein"));
        cells << line;
    }
    report.Table(header, cells);
}

void MethodAndConstantsSections(ReportWriter& report, const FitResult& fit, char separator) {
    const analysis::MethodInfo& info = analysis::InfoOf(fit.method);
    report.Heading(QStringLiteral("Verfahren"));
    report.Paragraph(Text(info.displayName) + QStringLiteral(" („") + Text(info.id) + QStringLiteral("“): ") +
                     Text(analysis::DescriptionOf(fit)));
    report.Paragraph(fit.weighted ? QStringLiteral("Gewichte aus den angegebenen Unsicherheiten der Messpunkte")
                                  : QStringLiteral("Gewichte des Verfahrens; keine Unsicherheiten angegeben"));
    report.Heading(QStringLiteral("Konstanten"));
    report.Paragraph(QStringLiteral("Satz „") + Text(fit.constants.name) + QStringLiteral("“: R = ") +
                     chart::ShortText(fit.constants.gasConstant, separator) + QStringLiteral(" J/(mol·K), ln(kB/h) = ") +
                     chart::ShortText(fit.constants.lnBoltzmannOverPlanck, separator));
    report.Paragraph(QStringLiteral("Quelle: ") + Text(analysis::ConstantsSource(fit.constants)));
}

QString IntervalCell(const analysis::Estimate& estimate, char separator) {
    if (!estimate.ci95) return None;
    return chart::IntervalText(*estimate.ci95, analysis::EstimateDecimals(estimate), separator);
}

void ResultsSection(ReportWriter& report, const FitReportContent& content) {
    const FitResult& fit = content.fit;
    const char separator = content.decimalSeparator;
    report.Heading(QStringLiteral("Ergebnisse"));
    QList<QStringList> rows;
    const auto parameters = analysis::InfoOf(fit.method).parameters;
    for (std::size_t i = 0; i < fit.parameters.size(); ++i) {
        const QString unit = parameters[i].displayUnit.empty()
                                 ? QStringLiteral("A in ") + Text(analysis::FittedRateUnitName(content.rateUnit.order))
                                 : Text(parameters[i].displayUnit);
        rows << QStringList{Text(parameters[i].symbol), chart::EstimateText(fit.parameters[i], separator),
                            IntervalCell(fit.parameters[i], separator), unit};
        if (i < fit.monteCarlo.size())
            rows << QStringList{Text(parameters[i].symbol) + QStringLiteral(" (Monte Carlo)"), None,
                                chart::IntervalText(fit.monteCarlo[i], analysis::EstimateDecimals(fit.parameters[i]), separator),
                                unit};
    }
    const QString at = QStringLiteral(" bei ") + chart::ShortText(fit.dG.celsius, separator) + QStringLiteral(" °C");
    if (fit.activation) {
        rows << QStringList{QStringLiteral("ΔH‡") + at, chart::EstimateText(fit.activation->dH, separator),
                            IntervalCell(fit.activation->dH, separator), QStringLiteral("kJ/mol")};
        rows << QStringList{QStringLiteral("ΔS‡") + at, chart::EstimateText(fit.activation->dS, separator),
                            IntervalCell(fit.activation->dS, separator), QStringLiteral("J/(mol·K)")};
    }
    rows << QStringList{Text(analysis::GibbsTitle(fit.dG.celsius, separator)), chart::EstimateText(fit.dG.estimate, separator),
                        IntervalCell(fit.dG.estimate, separator), QStringLiteral("kJ/mol")};
    rows << QStringList{QStringLiteral("R²"), chart::DecimalText(fit.r2, 6, separator), None, QString()};
    report.Table({QStringLiteral("Größe"), QStringLiteral("Wert ± Standardfehler"), QStringLiteral("95-%-Intervall"),
                  QStringLiteral("Einheit")},
                 rows);
    report.Paragraph(QStringLiteral("n = %1 Messpunkte im Fit, von %2 bis %3 °C")
                         .arg(fit.n)
                         .arg(chart::ShortText(fit.measuredCelsius.low, separator), chart::ShortText(fit.measuredCelsius.high, separator)));
    report.Note(analysis::R2Note(fit.method));
    report.Note(analysis::GibbsRangeNote(fit, separator));
    report.Note(analysis::ChiSquareText(fit, separator));
    report.Note(analysis::ChiSquareNote(fit, separator));
    report.Note(analysis::CurvatureSentence(fit, separator));

    report.Heading(QStringLiteral("Korrelationsmatrix"));
    if (!fit.correlations) {
        report.Paragraph(QStringLiteral("Keine: bei n = p hat die Anpassung keine Kovarianz"));
        return;
    }
    QStringList header{QString()};
    for (const analysis::ParameterInfo& parameter : parameters) header << Text(parameter.symbol);
    QList<QStringList> matrix;
    for (int row = 0; row < fit.correlations->size(); ++row) {
        QStringList line{Text(parameters[static_cast<std::size_t>(row)].symbol)};
        for (int column = 0; column < fit.correlations->size(); ++column)
            line << Text(analysis::CorrelationText((*fit.correlations)(row, column), separator));
        matrix << line;
    }
    report.Table(header, matrix);
}

void BuildReport(QTextDocument& document, const FitReportContent& content) {
    ReportWriter report(document);
    report.Title(QStringLiteral("Bericht der Eyring-Analyse"));
    report.Paragraph(QStringLiteral("Erstellt am ") +
                     QLocale(QLocale::German, QLocale::Germany)
                         .toString(QDateTime::currentDateTime(), QStringLiteral("d. MMMM yyyy, HH:mm 'Uhr'")));
    DataSection(report, content);
    MethodAndConstantsSections(report, content.fit, content.decimalSeparator);
    ResultsSection(report, content);
    report.Heading(QStringLiteral("Methoden"));
    report.Paragraph(Text(analysis::MethodsParagraph(content.fit, content.decimalSeparator)));
}

}  // namespace

QByteArray FitReportPdf(const FitReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter;
        BeginReportPdf(writer, painter, QStringLiteral("Bericht der Eyring-Analyse"));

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
        ReportWriter(caption).Heading(QStringLiteral("Eyring-Auftragung mit Residuen"));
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
