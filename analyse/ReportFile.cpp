#include "ReportFile.h"

#include "AnalyseForm.h"
#include "MeasurementFile.h"
#include "TableFit.h"
#include "TableUnits.h"

#include <chart/EyringPlotOfFit.h>
#include <chart/FitReportPdf.h>
#include <chart/FitText.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <analysis/OutputNames.h>

#include <QFile>
#include <QFileDialog>

namespace analyse {

void WriteWindowReport(AnalyseForm& form, const QString& path) {
    const char separator = form.Separator();
    const analysis::MethodFit& fit = form.ChosenFit();
    if (!fit.result)
        throw numtext::Exception("Kein Bericht: " + std::string(analysis::InfoOf(fit.method).displayName) +
                                 " lässt sich nicht anpassen: " + fit.failure);
    std::vector<analysis::RowCells> rows;
    for (const MeasurementRow& row : form.Table().Rows())
        if (!row.IsBlank())
            rows.push_back({.temperature = row.temperature.toStdString(), .rate = row.rate.toStdString(),
                            .rateUncertainty = row.rateUncertainty.toStdString(),
                            .temperatureUncertainty = row.temperatureUncertainty.toStdString(), .inFit = !row.excluded});
    const analysis::WrittenUnits& units = form.Table().Units();
    chart::EyringPlotData plot = chart::EyringPlotOf(PointsOf(form.Table()).plotted, &*fit.result, separator);
    plot.rateUnit = chart::Utf8Text(analysis::FittedRateUnitName(units.rate.order));
    chart::WriteFitReportPdf({.source = QString(form.windowTitle()).remove(QStringLiteral("[*]")).toStdString(),
                              .rows = std::move(rows),
                              .temperatureUnit = units.temperature,
                              .rateUnit = units.rate,
                              .relativeRateUncertainty = units.relativeRateUncertainty,
                              .fit = *fit.result,
                              .plot = std::move(plot),
                              .decimalSeparator = separator},
                             path, KeepingTableFile(form.FileName()));
}

QString WithPdfEnding(const QString& path) {
    return QFile::decodeName(QByteArray::fromStdString(analysis::WithReportEnding(QFile::encodeName(path).toStdString())));
}

void SaveWindowReportAs(AnalyseForm& form) {
    const QString path = QFileDialog::getSaveFileName(&form, QStringLiteral("Bericht speichern"),
                                                      QStringLiteral("bericht.pdf"), QStringLiteral("PDF-Dokument (*.pdf)"));
    if (!path.isEmpty()) WriteWindowReport(form, WithPdfEnding(path));
}

}  // namespace analyse
