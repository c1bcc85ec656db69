// The window's "Bericht speichern …": the PDF report (chart/FitReportPdf.h) of
// what the window shows, its table's rows (those left out too) and the fit of
// the method chosen, the same writer as ardelvik-cli fit --report.
#pragma once

#include <QString>

namespace analyse {

class AnalyseForm;

// Writes the report of `form`'s table and chosen method to `path`, never over
// the table's file. Throws numtext::Exception: the chart library's message
// naming the file, or, when the
// chosen method has no fit,
//   "Kein Bericht: Wärmekapazität lässt sich nicht anpassen: Zu wenige Messpunkte: 3; …"
void WriteWindowReport(AnalyseForm& form, const QString& path);

// `path`, with ".pdf" added when it does not end so (in any case), by
// analysis::WithReportEnding:
//   "bericht" → "bericht.pdf"   "bericht.txt" → "bericht.txt.pdf"   "B.PDF" → "B.PDF"
QString WithPdfEnding(const QString& path);

// Asks where to save (WithPdfEnding), then writes the report there; nothing
// when the dialog is cancelled.
void SaveWindowReportAs(AnalyseForm& form);

}  // namespace analyse
