// The fit's input: a text of two columns, T in °C and k in L/(mol s), one point
// per line, read by the window's entry grammar (numtext/NumberText.h) with the
// given decimal separator.
//
//   - lines end in "\n" or "\r\n"; a UTF-8 byte-order mark at the start is skipped;
//   - lines that are empty or hold only spaces and tabs are skipped;
//   - columns are separated by a tab or ";", and by "," only where the decimal
//     separator is "."; every line must have exactly two columns;
//   - the first non-blank line is a header, and skipped, when it has two columns
//     and neither is a number; any other line that is not two valid cells is an
//     error;
//   - a cell is one number; spaces around it are allowed (the entry grammar's).
//
// Nothing is guessed or dropped: the first bad line ends the reading with an
// InputError naming its line and column (from 1) and quoting the cell's text.
//
//   ReadPoints("T;k\n50;9,54e-7\n\n55;1,91e-6\n", ',') → {{50, 9.54e-7}, {55, 1.91e-6}}
//   ReadPoints("50, 9.54e-7\n55, 1.91e-6", '.')          → {{50, 9.54e-7}, {55, 1.91e-6}}
//   ReadPoints("50;0\n", ',')   → InputError(1, 2, "'0' ist kein gültiges k: k muss größer als 0 sein")
//   ReadPoints("50;1x\n", ',')  → InputError(1, 2, "'1x' ist kein gültiger Gleitkommawert")
//   ReadPoints("50;1;2\n", ',') → InputError(1, 3, "'2' ist eine Spalte zu viel: erwartet
//                                  werden zwei Spalten, T in °C und k")
//   ReadPoints("50\n", ',')     → InputError(1, 2, "Spalte fehlt: erwartet werden zwei
//                                  Spalten, T in °C und k")
//   ReadPoints("50;1e-3\n", ',') → InputError(0, 0, "Zu wenige Messpunkte: 1; …mindestens zwei")
//   ReadPoints("50;1e-3\n50;2e-3", ',') → InputError(0, 0, "Alle Temperaturen sind gleich; …")
//
// The fit's other failures (no convergence) come from Fit.
#pragma once

#include <analysis/Point.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

// One cell read on its own, as the analysis window checks a table cell: the
// value, or the German message (without a place) saying why there is none.
struct CellValue {
    std::optional<double> value;
    std::string error;  // empty when value is set
};

// A temperature in °C above -273.15:
//   "25" → 25    "-273,15" → "'-273,15' ist keine gültige Temperatur: T muss über
//   -273,15 °C liegen"    "1e400" → "'1e400' liegt außerhalb des Zahlenbereichs"
CellValue ReadTemperature(std::string_view text, char decimalSeparator);

// A rate constant in L/(mol s) above 0 ("1e-400", which rounds to 0, included):
//   "9,54e-7" → 9.54e-7    "0" → "'0' ist kein gültiges k: k muss größer als 0 sein"
CellValue ReadRate(std::string_view text, char decimalSeparator);

// The points of a whole text, in order. Throws InputError (see above), also for
// fewer than two points or all temperatures equal, so the result can be fitted.
std::vector<Point> ReadPoints(std::string_view text, char decimalSeparator);

}  // namespace analysis
