// The texts of the measurement table: cells pasted from a spreadsheet, and the
// files the table is opened from and saved to, as `ardelvik-cli fit` reads them.
//
// Lines end in "\n" or "\r\n" (a last line ending adds no line). Cells are
// separated by a tab or ";", and by "," only where the decimal separator is "."
// (under "," the comma belongs to the numbers). Cells are kept exactly as they
// stand, spaces included: the table shows what was pasted.
//   SplitCells("50\t9,54e-7\r\n55\t1,91e-6\n", ',') → {{"50", "9,54e-7"}, {"55", "1,91e-6"}}
//   SplitCells("50; 9,5\n\n55", ',')               → {{"50", " 9,5"}, {""}, {"55"}}
//   SplitCells("50,9.5", '.')                      → {{"50", "9.5"}}
//
// A file holds a header line and one line of two cells per row:
//   "T in °C;k in L/(mol·s)\n50;9,54e-7\n"    (".csv" under ",": ";" between cells)
//   "T in °C,k in L/(mol·s)\n50,9.54e-7\n"    (".csv" under ".")
//   "T in °C\tk in L/(mol·s)\n50\t9,54e-7\n"  (".tsv", and any other name)
// and, only when some point is left out of the fit, a third column saying so:
//   "T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;nein\n"
// (which `ardelvik-cli fit` refuses rather than fit a point the user left out).
// Reading skips blank lines and a first line in which no cell is a number (a
// header); it keeps every other cell as it stands, good or bad, for the table
// to show. Rows whose cells are both empty are not written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct MeasurementRow;

QList<QStringList> SplitCells(const QString& text, char decimalSeparator);

// The rows of a file's text. Throws numtext::Exception, naming the line, for a
// line the table could not hold whole:
//   "Zeile 3 hat 4 Spalten; erwartet werden T in °C, k und, wenn nötig, Im Fit"
//   "Zeile 3, Spalte 3: 'x' ist weder 'ja' noch 'nein' (Im Fit)"
std::vector<MeasurementRow> ReadTableText(const QString& text, char decimalSeparator);

// The text of a file named `fileName`. Throws numtext::Exception, naming the
// table's row and column, for a cell that holds a column separator or a line
// break, which would end the cell when read:
//   "Zeile 2, Spalte 1: '1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern"
QString WriteTableText(const std::vector<MeasurementRow>& rows, const QString& fileName, char decimalSeparator);
