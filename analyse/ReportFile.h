// The window's "Bericht speichern …": the PDF report (chart/FitReportPdf.h) of
// what the window shows, its table's rows (those left out too) and the fit of
// the method chosen, the same writer as ardelvik-cli fit --report.
#pragma once

#include <analysis/Fit.h>

#include <QString>

class QWidget;

namespace analyse {

class MeasurementTable;

// What the report is made of: the window's table, the fit of its chosen
// method, the name of the data's source (the window's title) and the file the
// table came from, which the report never replaces.
struct WindowReport {
    const MeasurementTable& table;
    const analysis::MethodFit& fit;
    QString source;
    QString tableFile;
};

// Writes the report to `path`, never over the table's file. Throws
// numtext::Exception: the chart library's message naming the file, or, when the
// chosen method has no fit,
//   "Kein Bericht: Wärmekapazität lässt sich nicht anpassen: Zu wenige Messpunkte: 3; …"
void WriteWindowReport(const WindowReport& report, const QString& path);

// `path`, with ".pdf" added when it does not end so (in any case), by
// analysis::WithReportEnding:
//   "bericht" → "bericht.pdf"   "bericht.txt" → "bericht.txt.pdf"   "B.PDF" → "B.PDF"
QString WithPdfEnding(const QString& path);

// Asks where to save (WithPdfEnding), in a dialog over `parent`, then writes the
// report there; nothing when the dialog is cancelled.
void SaveWindowReportAs(const WindowReport& report, QWidget* parent);

}  // namespace analyse
