#include "ReportFile.h"

#include "MeasurementFile.h"
#include "MeasurementTable.h"
#include "TableFit.h"

#include <chart/EyringPlotOfFit.h>
#include <chart/FitReportPdf.h>
#include <chart/FitText.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <analysis/OutputNames.h>

#include <QFile>
#include <QFileDialog>

namespace analyse {

void WriteWindowReport(const WindowReport& report, const QString& path) {
    const char separator = report.table.DecimalSeparator();
    const analysis::MethodFit& fit = report.fit;
    if (!fit.result)
        throw numtext::Exception("Kein Bericht: " + std::string(analysis::InfoOf(fit.method).displayName) +
                                 " lässt sich nicht anpassen: " + fit.failure);
    std::vector<analysis::RowCells> rows;
    for (const analysis::MeasurementRow& row : report.table.Rows())
        if (!row.IsBlank()) rows.push_back(row);
    const analysis::WrittenUnits& units = report.table.Units();
    chart::EyringPlotData plot = chart::EyringPlotOf(PointsOf(report.table).plotted, &*fit.result, separator);
    plot.rateUnit = chart::Utf8Text(analysis::FittedRateUnitName(units.rate.order));
    chart::WriteFitReportPdf({.source = report.source.toStdString(),
                              .rows = std::move(rows),
                              .temperatureUnit = units.temperature,
                              .rateUnit = units.rate,
                              .relativeRateUncertainty = units.relativeRateUncertainty,
                              .fit = *fit.result,
                              .plot = std::move(plot),
                              .decimalSeparator = separator},
                             path, KeepingTableFile(report.tableFile));
}

QString WithPdfEnding(const QString& path) {
    return QFile::decodeName(QByteArray::fromStdString(analysis::WithReportEnding(QFile::encodeName(path).toStdString())));
}

void SaveWindowReportAs(const WindowReport& report, QWidget* parent) {
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Bericht speichern"),
                                                      QStringLiteral("bericht.pdf"), QStringLiteral("PDF-Dokument (*.pdf)"));
    if (!path.isEmpty()) WriteWindowReport(report, WithPdfEnding(path));
}

}  // namespace analyse
