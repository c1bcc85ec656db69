// The measurement table's files on disk, their names, and the blocks of cells
// the clipboard carries; without a window, so each can be tested alone. The
// texts themselves are TableText.h's.
#pragma once

#include "MeasurementRow.h"

#include <analysis/MeasurementText.h>
#include <analysis/OutputFile.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace analyse {

// A file's rows, the decimal separator they are written with and the units its
// header names (°C and L/(mol·s) where it names none).
struct MeasurementFileRows {
    std::vector<MeasurementRow> rows;
    char decimalSeparator;
    analysis::WrittenUnits units;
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

// Writes `rows`, typed in `units`, to `path` by analysis::WriteOutputFile: the
// old file stays whole unless the new one is complete and on the disk. Throws
// numtext::Exception:
//   "„/voll/m.csv“ kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger"
//   and WriteTableText's failures for a cell that cannot be saved.
void WriteMeasurementFile(const QString& path, const std::vector<MeasurementRow>& rows, char decimalSeparator,
                          const analysis::WrittenUnits& units = {});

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

// A pasted block without its header: its first line is dropped when it is
// followed by others and none of its cells is a number (under either decimal
// separator: a number typed with the wrong one is a bad cell to be marked).
//   {{"T in °C", "k"}, {"50", "9,54E-07"}} → {{"50", "9,54E-07"}}
//   {{"abc", "x"}} → {{"abc", "x"}}   (a bad row the user pastes stays, to be marked)
QList<QStringList> WithoutHeader(QList<QStringList> block, char decimalSeparator);

// A pasted text as the table takes it. Without a header: its lines of cells, to
// go where the current cell is. With one (WithoutHeader drops it): its rows by
// the columns the header names, T to u(T) and whether the row is in the fit
// ("ja" or "nein", as "Im Fit" says; "ja" without it), to go in whole rows, and
// in `units` the units it names, those it does not name left as given. Throws
// analysis::InputError for a header it cannot read, as a file's reader does:
//   "T in K\tk in 1/min\tu(k)\n300\t6\t0,6\n" → {{"300", "6", "0,6", "", "ja"}}, headed, K and 1/min
//   "50\t9,54E-07\n"                         → {{"50", "9,54E-07"}}, not headed, units as given
//   "T in °F\tk\n50\t1\n" → "Zeile 1, Spalte 1: 'T in °F': die Einheit '°F' kennt das Programm nicht; …"
struct PastedBlock {
    QList<QStringList> cells;
    bool headed = false;
    analysis::WrittenUnits units;
};
PastedBlock ReadPastedBlock(const QString& text, char decimalSeparator, const analysis::WrittenUnits& units);

// The block without the columns at its right that are blank in every line, as
// copying a table without uncertainties leaves them; its first column stays.
//   {{"50", "1e-3", "", ""}, {"55", "2e-3", "", " "}} → {{"50", "1e-3"}, {"55", "2e-3"}}
QList<QStringList> WithoutBlankLastColumns(QList<QStringList> block);

// The lines of cells, tab-separated, each line ended by "\n", as spreadsheets
// paste them: {{"50", "9,54E-07"}, {"55", ""}} → "50\t9,54E-07\n55\t\n".
QString CellsText(const QList<QStringList>& block);

}  // namespace analyse
