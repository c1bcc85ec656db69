#include "ReportFile.h"

#include "AnalyseForm.h"
#include "TableFit.h"

#include <chart/EyringPlotOfFit.h>
#include <chart/FitReportPdf.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <QFileDialog>

#include <algorithm>

void WriteWindowReport(AnalyseForm& form, const QString& path) {
    const char separator = numtext::DecimalSeparator();
    const analysis::Method chosen = form.ChosenMethod();
    const auto& fits = form.Fits();
    const auto fit = std::find_if(fits.begin(), fits.end(), [chosen](const auto& each) { return each.method == chosen; });
    if (fit == fits.end() || !fit->result)
        throw numtext::Exception("Kein Bericht: " + std::string(analysis::InfoOf(chosen).displayName) + " lässt sich nicht anpassen" +
                                 (fit == fits.end() ? std::string() : ": " + fit->failure));
    std::vector<analysis::RowCells> rows;
    for (const MeasurementRow& row : form.Table().Rows())
        if (!row.IsBlank())
            rows.push_back({.temperature = row.temperature.toStdString(), .rate = row.rate.toStdString(),
                            .rateUncertainty = {}, .temperatureUncertainty = {}, .inFit = !row.excluded});
    chart::WriteFitReportPdf(
        {.source = QString(form.windowTitle()).remove(QStringLiteral("[*]")).toStdString(),
         .rows = std::move(rows),
         .fit = *fit->result,
         .plot = chart::EyringPlotOf(PointsOf(form.Table()).plotted, &*fit->result, separator),
         .decimalSeparator = separator},
        path);
}

QString WithPdfEnding(const QString& path) {
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf");
}

void SaveWindowReportAs(AnalyseForm& form) {
    const QString path = QFileDialog::getSaveFileName(&form, QStringLiteral("Bericht speichern"),
                                                      QStringLiteral("bericht.pdf"), QStringLiteral("PDF-Dokument (*.pdf)"));
    if (!path.isEmpty()) WriteWindowReport(form, WithPdfEnding(path));
}
