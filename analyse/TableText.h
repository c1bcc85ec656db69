// The texts of the measurement table: cells pasted from a spreadsheet, and the
// files the table is opened from and saved to, as `ardelvik-cli fit` reads them.
// The rules are the analysis library's (analysis/MeasurementText.h); this is
// their Qt side.
//
// Cells are kept exactly as they stand, spaces included: the table shows what
// was pasted. A last line ending adds no line.
//   SplitCells("50\t9,54e-7\r\n55\t1,91e-6\n", ',') → {{"50", "9,54e-7"}, {"55", "1,91e-6"}}
//   SplitCells("50; 9,5\n\n55", ',')               → {{"50", " 9,5"}, {""}, {"55"}}
//   SplitCells("50,9.5", '.')                      → {{"50", "9.5"}}
//
// A file holds a header line naming the units and one line of cells per row:
//   "T in °C;k in L/(mol·s)\n50;9,54e-7\n"    (".csv" under ",": ";" between cells)
//   "T in °C,k in L/(mol·s)\n50,9.54e-7\n"    (".csv" under ".")
//   "T in K\tk in 1/min\n323,15\t5,724e-5\n"   (".tsv", and any other name)
// with u(k) and u(T) where some row has them, and, only when some point is left
// out of the fit, a last column saying so, which `ardelvik-cli fit` honours:
//   "T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;nein\n"
//   "T in K;k in 1/min;u(k) in %;u(T)\n323,15;5,7e-5;3;0,1\n"
// Reading skips blank lines and a header; it keeps every other cell as it
// stands, good or bad, for the table to show. Rows whose cells are both empty
// are not written.
#pragma once

#include <analysis/MeasurementText.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace analyse {

struct MeasurementRow;

QList<QStringList> SplitCells(const QString& text, char decimalSeparator);

// A file's bytes as text: UTF-8, or UTF-16 with its byte-order mark. Throws
// numtext::Exception("die Datei ist kein UTF-8-Text") otherwise.
QString TableFileText(const QByteArray& bytes);

// The rows of a file's text, and into `units` the units its header names,
// leaving those it does not name as they are (a file's reader starts from °C and
// L/(mol·s), as `ardelvik-cli fit` does; a pasted block from the table's). Throws
// analysis::InputError, naming line and column:
//   "Zeile 3, Spalte 3: 'x' ist weder 'ja' noch 'nein' (Im Fit)"
//   "Zeile 1, Spalte 1: 'T in °F': die Einheit '°F' kennt das Programm nicht; …"
//   "Zeile 1, Spalte 2: 'k in cm3/(mol*s)': diese Einheit von k bietet das Fenster nicht an; es bietet 1/s, …"
std::vector<MeasurementRow> ReadTableText(const QString& text, char decimalSeparator,
                                          analysis::WrittenUnits* units = nullptr);

// The text of a file named `fileName`, its header naming `units`. Throws
// analysis::InputError, naming the table's row and column, for a cell that holds
// a column separator or a line break, which would end the cell when read:
//   "Zeile 2, Spalte 1: '1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern"
QString WriteTableText(const std::vector<MeasurementRow>& rows, const QString& fileName, char decimalSeparator,
                       const analysis::WrittenUnits& units = {});

}  // namespace analyse
