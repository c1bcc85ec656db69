// The texts of the measurement table: cells pasted from a spreadsheet, and the
// files it is opened from and saved to, in the format the analysis window and
// `ardelvik-cli fit` read.
//
// Lines end in "\n" or "\r\n". Cells are separated by a tab or ";", and by ","
// only where the decimal separator is "."; they are kept exactly as they stand.
//   SplitCells("50\t9,54e-7\r\n55\t1,91e-6\n", ',') → {{"50", "9,54e-7"}, {"55", "1,91e-6"}}
//   SplitCells("50; 9,5\n\n55", ',')               → {{"50", " 9,5"}, {""}, {"55"}}
//
// A file holds a header line and one line of two cells per row:
//   "T in °C;k in L/(mol·s)\n50;9,54e-7\n"    (".csv" under ",")
//   "T in °C,k in L/(mol·s)\n50,9.54e-7\n"    (".csv" under ".")
//   "T in °C\tk in L/(mol·s)\n50\t9,54e-7\n"  (".tsv", and any other name)
// and, only when some point is left out of the fit, a third column "Im Fit" (ja/nein).
// Reading skips blank lines and a first line in which no cell is a number; rows
// whose cells are both empty are not written.
#pragma once

#include "MeasurementRows.h"

#include <string>
#include <vector>

namespace web {

std::vector<std::vector<std::string>> SplitCells(const std::string& text, char decimalSeparator);

// Throws numtext::Exception naming the line:
//   "Zeile 3 hat 4 Spalten; erwartet werden T in °C, k und, wenn nötig, Im Fit"
//   "Zeile 3, Spalte 3: 'x' ist weder 'ja' noch 'nein' (Im Fit)"
std::vector<MeasurementRow> ReadTableText(const std::string& text, char decimalSeparator);

// Throws numtext::Exception naming the table's row and column for a cell that
// holds a column separator or a line break:
//   "Zeile 2, Spalte 1: '1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern"
std::string WriteTableText(const std::vector<MeasurementRow>& rows, const std::string& fileName,
                           char decimalSeparator);

}  // namespace web
