// The measurement table's files on disk, their names, and the blocks of cells
// the clipboard carries; without a window, so each can be tested alone. The
// texts themselves are TableText.h's.
#pragma once

#include "MeasurementRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace analyse {

// A file's rows and the decimal separator they are written with.
struct MeasurementFileRows {
    std::vector<MeasurementRow> rows;
    char decimalSeparator;
};

// The rows of the file at `path`, a UTF-8 text, read with the decimal separator
// its cells use where they say so unambiguously (analysis::DecimalSeparatorOf),
// else with `chosen`:
//   "T;k\n50;9.54e-7\n" → {{"50", "9.54e-7"}}, '.' whatever `chosen`
//   "50;1\n" → {{"50", "1"}}, `chosen`
// Throws numtext::Exception naming the file and the reason, and then has read nothing:
//   "„/tmp/m.csv“ lässt sich nicht öffnen: No such file or directory"
//   "„/tmp/m.csv“ lässt sich nicht lesen: die Datei ist kein UTF-8-Text"
//   "„/tmp/m.csv“ lässt sich nicht lesen: Zeile 3 hat 4 Spalten; …"
MeasurementFileRows ReadMeasurementFile(const QString& path, char chosen);

// Writes `rows` to `path` through a temporary file renamed at the end: the old
// file stays whole until the new one is complete. Throws numtext::Exception:
//   "„/nicht/da/m.csv“ kann nicht geschrieben werden: No such file or directory"
//   and WriteTableText's failures for a cell that cannot be saved.
void WriteMeasurementFile(const QString& path, const std::vector<MeasurementRow>& rows, char decimalSeparator);

// `path` as chosen under a file dialog's `filter`: with the filter's first
// extension added when its file name has none, as a user typing a bare name
// expects; any other name unchanged.
//   ("plot_out", "PNG-Bild (*.png)")    → "plot_out.png"
//   ("plot.svg", "PNG-Bild (*.png)")    → "plot.svg"
//   ("a.b/m", "CSV-Datei (*.csv)")      → "a.b/m.csv"
QString WithFilterExtension(const QString& path, const QString& filter);

// A pasted block without its header: its first line is dropped when it is
// followed by others and none of its cells is a number (under either decimal
// separator: a number typed with the wrong one is a bad cell to be marked).
//   {{"T in °C", "k"}, {"50", "9,54E-07"}} → {{"50", "9,54E-07"}}
//   {{"abc", "x"}} → {{"abc", "x"}}   (a bad row the user pastes stays, to be marked)
QList<QStringList> WithoutHeader(QList<QStringList> block, char decimalSeparator);

// The lines of cells, tab-separated, each line ended by "\n", as spreadsheets
// paste them: {{"50", "9,54E-07"}, {"55", ""}} → "50\t9,54E-07\n55\t\n".
QString CellsText(const QList<QStringList>& block);

}  // namespace analyse
