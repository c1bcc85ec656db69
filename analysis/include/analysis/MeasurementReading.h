// One reading of a measurement file or a pasted block, the same in every front
// end: the bytes to rows of cells as typed, the units the header names, the
// separators used, and notes saying what was assumed.
//
// Encoding: UTF-8 with or without its byte-order mark, or UTF-16 with its mark
// (Utf8Text in MeasurementText.h). Lines end in "\n" or "\r\n".
//
// Decimal separator: the user's choice where there is one; else the one the
// numbers plainly use (DecimalSeparatorOf), said in a note when it differs from
// the usual one (the locale's); else the usual one.
//   "T;k\n50;9.54e-7", usual ','  → '.', note "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen."
//
// Cell separator: a tab where a line has one outside quotes, else ";", else ","
// where "." is the decimal separator; else the line is one cell. Cells quoted as
// RFC 4180 writes them ("a;b", doubled quotes for a quote, a separator or line
// break inside) are unquoted. Empty cells at a line's end are no cells, so a
// trailing ";" and empty trailing columns say nothing.
//   "\"50\";\"9,54e-7\";\n" → cells "50", "9,54e-7"
//
// Header: the first line that is not blank, when none of its cells is a number
// (MeasurementText.h lists the names and their units). A header cell that names
// no known column is an error naming the cell, its place and the known names.
// Without a header, the columns are T and k (and "Im Fit"), in the choices'
// units or °C and L/(mol·s), and a note says so:
//   "Ohne Kopfzeile gelesen als T in °C und k in L/(mol·s)"
//
// Failures throw InputError naming line and column, as MeasurementText.h says.
#pragma once

#include <analysis/MeasurementRow.h>
#include <analysis/MeasurementText.h>
#include <analysis/Units.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

struct ReadingChoices {
    std::optional<char> decimalSeparator = std::nullopt;  // the user's; empty: as the numbers say
    char usualDecimalSeparator = '.';                     // where the numbers say nothing (the locale's)
    std::optional<TemperatureUnit> temperatureUnit = std::nullopt;  // for a text whose header names none
    std::optional<RateUnit> rateUnit = std::nullopt;                // likewise; a header it contradicts is an error
};

struct MeasurementReading {
    std::vector<MeasurementRow> rows;  // every data line, as typed
    std::vector<int> lines;            // each row's line in the text, from 1
    ColumnLayout layout;               // where the columns stand; headerLine 0: no header
    MeasurementUnits units;            // the header's, else the choices', else °C and L/(mol·s)
    char decimalSeparator = '.';
    char cellSeparator = '\t';
    std::vector<std::string> notes;    // what the reading assumed or switched, German
};

// A file's bytes read whole. Throws InputError for a bad header, an "Im Fit"
// other than "ja" or "nein", a cell beyond the columns, or a unit the choices
// contradict.
MeasurementReading ReadMeasurementText(std::string_view bytes, const ReadingChoices& choices);

// A pasted block: with a header, its rows by the columns the header names (the
// header's units in `units`); without, its lines of cells as they stand, to go
// where the current cell is (`layout.headerLine` 0).
struct PastedText {
    std::vector<TextLine> lines;      // without the header
    std::optional<MeasurementReading> headed;  // the rows, when a header names the columns
    char decimalSeparator = '.';
    std::vector<std::string> notes;
};
PastedText ReadPastedText(std::string_view text, const ReadingChoices& choices);

// "Komma" for ",", "Punkt" for ".".
std::string_view DecimalSeparatorName(char separator) noexcept;

}  // namespace analysis
