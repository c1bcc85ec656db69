// The measurement table's files on disk, their names, and the blocks of cells
// the clipboard carries; without a window, so each can be tested alone. The
// texts themselves are the document's (analysis/MeasurementDocument.h).
#pragma once

#include <analysis/MeasurementDocument.h>
#include <analysis/MeasurementReading.h>
#include <analysis/OutputFile.h>

#include <QList>
#include <QString>
#include <QStringList>


namespace analyse {

// The reading of the file at `path` (analysis/MeasurementReading.h), with the
// decimal separator its cells use where they say so unambiguously, else with
// `usual`. Throws numtext::Exception naming the file and the reason, in German
// as every front end words it, and then has read nothing:
//   "„/tmp/m.csv“ lässt sich nicht öffnen: Datei oder Verzeichnis nicht gefunden"
//   "„/tmp/m.csv“ lässt sich nicht lesen: Zeile 3, Spalte 3: 'x' ist weder 'ja' noch 'nein' (Im Fit)"
analysis::MeasurementReading ReadMeasurementFile(const QString& path, char usual);

// Writes the document's text to `path` by analysis::WriteOutputFile: the old
// file stays whole unless the new one is complete and on the disk; a ".csv"
// gets a spreadsheet's cell separator, any other name tabs. Throws
// numtext::Exception:
//   "„/voll/m.csv“ kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger"
//   and the document's failures for a cell that cannot be saved.
void WriteMeasurementFile(const QString& path, const analysis::MeasurementDocument& document);

// The rules of a file written from the table, the plot or the report, which
// never goes over `tableFile`, the file the table was opened from or saved to
// (none when empty).
analysis::OutputRules KeepingTableFile(const QString& tableFile);

// `path` as chosen under a file dialog's `filter`: with the filter's first
// extension added when its file name has none, as a user typing a bare name
// expects; any other name unchanged.
//   ("plot_out", "PNG-Bild (*.png)")    → "plot_out.png"
//   ("plot.svg", "PNG-Bild (*.png)")    → "plot.svg"
//   ("a.b/m", "CSV-Datei (*.csv)")      → "a.b/m.csv"
QString WithFilterExtension(const QString& path, const QString& filter);

// The block without the columns at its right that are blank in every line, as
// copying a table without uncertainties leaves them; its first column stays.
//   {{"50", "1e-3", "", ""}, {"55", "2e-3", "", " "}} → {{"50", "1e-3"}, {"55", "2e-3"}}
QList<QStringList> WithoutBlankLastColumns(QList<QStringList> block);

// The lines of cells, tab-separated, each line ended by "\n", as spreadsheets
// paste them: {{"50", "9,54E-07"}, {"55", ""}} → "50\t9,54E-07\n55\t\n".
QString CellsText(const QList<QStringList>& block);

}  // namespace analyse
