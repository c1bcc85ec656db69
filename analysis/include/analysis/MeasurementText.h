// Measurement text: the tables of T and k that files, pasted spreadsheet cells
// and the command line's inputs hold, read and written by one set of rules.
//
// Encoding: UTF-8, with or without its byte-order mark, or UTF-16 (little or big
// endian) with its byte-order mark, as a spreadsheet's "Unicode-Text" is saved.
//   Utf8Text("\xFF\xFE" "5\0" "0\0")  → "50"        Utf8Text("\xEF\xBB\xBF" "50") → "50"
//
// Lines end in "\n" or "\r\n"; a last line without either counts too. Cells are
// separated by a tab or ";", and by "," only where the decimal separator is "."
// (under "," the comma belongs to the numbers); SplitCells splits by any of them,
// as a batch of rows needs. Cells keep their text, spaces included; the number
// reader allows spaces around a number.
//   SplitCells("80;-50; 25", ',')  → "80", "-50", " 25"
//   SplitCells("1,5\t2", ',')      → "1,5", "2"       SplitCells("80,-50", '.') → "80", "-50"
// Written, cells are separated by a tab, or for spreadsheets (".csv", --csv) by
// ";" where the decimal separator is "," and by "," where it is ".".
//
// Each line is read by its own cell separator (CellSeparatorOf): a tab where it
// has one, else ";", else "," where "." is the decimal separator.
// Cells quoted as RFC 4180 writes them are unquoted ("a;b", "" for a quote, a
// line break inside); empty cells at a line's end are none, so a trailing ";" or
// an empty last column of a spreadsheet says nothing.
//
// Columns. The first line that is not blank is a header when it has two cells
// or more, none of them a number (under either decimal separator), and a line
// follows. A header cell is a column's name and, optionally, its unit, written
// "T in K", "T/K", "T (K)", "T [K]" or "T_K":
//   "T in °C", "T/K", "T (K)", "Temp (°C)", "T_K", "t", "Temperatur in K"    the temperature
//   "k in 1/min", "k / s^-1", "k (M^-1 s^-1)", "k in cm³/(molecule·s)",
//   "k_per_s", "k_1_per_s", "k_L_per_mol_s", "k"                            the rate constant
//   "u(k)", "σ(k)", "sigma", "sk", "dk", "err" (unit "%": relative)          its uncertainty
//   "u(T)", "σ(T)", "dT", "sT"  (in K)                                      T's uncertainty
//   "Im Fit"  (cells "ja" or "nein")                                        the point is fitted
// in any order. After "_", "per" is "/" and "_" a space between factors
// ("L_per_mol_s" is "L/(mol s)"). A cell that names none of these is an error
// naming it and the known names, wherever it stands: "x;y" reads as nothing.
// Units are those of Units.h; a unit it does not know is an error that lists
// the known ones. Without a header the columns are T and k, and a third cell
// "ja" or "nein" is "Im Fit"; an uncertainty column needs a header to say what it is.
//
// Failures throw InputError naming line and column (from 1) and quoting the cell:
//   "T in °F;k"        → (1, 1) "'T in °F': die Einheit '°F' kennt das Programm nicht; bekannt: °C (C) oder K"
//   "T;k;Notiz"        → (1, 3) "'Notiz' ist keine bekannte Spalte; bekannt: T, k, u(k), u(T), Im Fit"
//   "x;y"              → (1, 1) "'x' ist keine bekannte Spalte; bekannt: T, k, u(k), u(T), Im Fit"
//   "50;1e-3;329011.0" → (1, 3) "'329011.0' in einer dritten Spalte ohne Kopfzeile: Unsicherheiten
//                                brauchen eine Kopfzeile wie 'u(k)' oder 'u(k) in %'; erlaubt ist sonst 'ja' oder 'nein' (Im Fit)"
//   "50;1e-3;vielleicht" → (1, 3) "'vielleicht' ist weder 'ja' noch 'nein' (Im Fit)"
#pragma once

#include <analysis/MeasurementRow.h>
#include <analysis/Units.h>

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

// The text as UTF-8, its byte-order mark removed. Throws InputError(0, 0, …) for
// UTF-16 that breaks off inside a character.
std::string Utf8Text(std::string_view bytes);

// The text after a UTF-8 byte-order mark, for a reader that sees only a start.
std::string_view WithoutByteOrderMark(std::string_view text) noexcept;

// Inline: every character of a file passes through it.
inline bool IsCellSeparator(char c, char decimalSeparator) noexcept {
    return c == '\t' || c == ';' || (c == ',' && decimalSeparator == '.');
}

// The cells of `line`, into `cells` (emptied first; its storage is reused, so a
// loop over many lines allocates nothing once it has seen the widest).
void SplitCells(std::string_view line, char decimalSeparator, std::vector<std::string_view>& cells);

char WrittenCellSeparator(bool forSpreadsheet, char decimalSeparator) noexcept;

// The decimal separator the numbers of a text are written with, when their
// cells say so unambiguously: some hold "." and none ",", or the other way round
// (a line without tab or ";" whose only mark is "," says nothing). Empty when
// they do not.
//   "50;9,54e-7\n55;1,91e-6" → ','     "50\t9.54e-7" → '.'     "50,1\n60,2" → empty
std::optional<char> DecimalSeparatorOf(std::string_view text);

// The separator between the cells of `text` read with `decimalSeparator`,
// outside quotes and blank lines: '\t' where there is one, else ';', else ','
// where the decimal separator is '.', else '\t' (every line one cell).
//   "50\t9,5" → '\t'   "50;9.5" → ';'   ("50,9.5", '.') → ','   ("50,9", ',') → '\t'
char CellSeparatorOf(std::string_view text, char decimalSeparator);

// Each line of `text`, blank ones too, split at its own cell separator
// (CellSeparatorOf of the line) outside quotes; quoted cells unquoted, empty
// cells at a line's end dropped, "\r\n" as "\n".
//   ("\"5,0\";\"a\"\"b\";\r\n", ',') → {1, {"5,0", "a\"b"}}
struct TextLine {
    int line;  // from 1, where the line begins
    std::vector<std::string> cells;
};
std::vector<TextLine> SplitLines(std::string_view text, char decimalSeparator);

// A header cell's name, as the measurement and the traces' readers match theirs:
// the cell begins with the name (one or two letters exactly, "T" is not "t";
// longer names in any case, "Sigma") and goes on with nothing or a unit.
//   ("T in K", "T") → true    ("Temp (°C)", "Temp") → true    ("Tk", "T") → false
bool HeaderNameMatches(std::string_view cell, std::string_view name);

// The unit after a header cell's name, written "in K", "/K", "(K)", "[K]" or
// "_K" (after "_", "per" is "/" and "_" a space: "_L_per_mol_s" is "L/(mol s)");
// empty for none, and any other rest as it stands.
//   " in °C" → "°C"    "/s" → "s"    " [K]" → "K"    "_per_s" → "1/(s)"    "" → ""
std::string HeaderUnit(std::string_view rest);

// The longest of `names` (entries with a `text`) that the cell names; null for none.
template <typename Names>
auto LongestHeaderName(std::string_view cell, const Names& names) -> decltype(&*std::begin(names)) {
    decltype(&*std::begin(names)) best = nullptr;
    for (const auto& name : names)
        if (HeaderNameMatches(cell, name.text) && (!best || name.text.size() > best->text.size())) best = &name;
    return best;
}

// Whether a line of these cells is a header where a line follows it: two cells
// or more, none of them a number under either decimal separator.
bool IsHeaderCells(const std::vector<std::string>& cells);

// An "Im Fit" cell: "ja" true, "nein" false, spaces around allowed; empty otherwise.
std::optional<bool> InFitValue(std::string_view cell);

enum class Column { Temperature, Rate, RateUncertainty, TemperatureUncertainty, InFit };
inline constexpr std::size_t ColumnCount = 5;

// What a header says about the columns: where each stands and the units named.
struct ColumnLayout {
    std::array<int, ColumnCount> position{1, 2, 0, 0, 0};  // by Column, from 1; 0: absent
    int headerLine = 0;                                   // 0: no header
    std::optional<TemperatureUnit> temperatureUnit;
    std::optional<RateUnit> rateUnit;
    bool relativeRateUncertainty = false;  // u(k) in %

    int PositionOf(Column column) const { return position[static_cast<std::size_t>(column)]; }
    bool Has(Column column) const { return PositionOf(column) != 0; }
};

// One data line's cells by column; a column the line is too short for is empty.
struct MeasurementLine {
    int line;  // in the text, from 1
    std::array<std::optional<std::string>, ColumnCount> cells;
    bool inFit = true;
    std::size_t cellCount = 0;

    const std::optional<std::string>& Cell(Column column) const { return cells[static_cast<std::size_t>(column)]; }
};

struct MeasurementTable {
    ColumnLayout layout;
    std::vector<MeasurementLine> lines;  // blank lines and the header left out
    char cellSeparator = '\t';           // the one the text uses (CellSeparatorOf)
};

// The header and the data lines of a UTF-8 text, cells as they stand (numbers
// are not read here), split at the text's own cell separator. Throws InputError for a bad header, a line with more cells
// than columns, and an "Im Fit" cell other than "ja" or "nein".
MeasurementTable ReadMeasurementTable(std::string_view text, char decimalSeparator);

// The text of a file: a header naming the units ("T in °C;k in L/(mol·s)"), then
// one line per row; "Im Fit" only when some row is left out, u(k) and u(T) each
// only when some row has one. Rows whose every cell is blank are not written. Throws
// InputError(row from 1, column, …) for a cell holding a cell separator or a line
// break, which would end it when read back, and for a row with surplus cells
// (SurplusCellsMessage, at the column after the last written):
//   "'1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern"
std::string WriteMeasurementText(const std::vector<WrittenRow>& rows, const WrittenUnits& units,
                                 char cellSeparator, char decimalSeparator);

// Why a row with cells beyond the table's columns (MeasurementRow::surplus) is bad:
//   "'7' ist eine Spalte zu viel: die Tabelle hat die Spalten T, k, u(k), u(T) und Im Fit"
std::string SurplusCellsMessage(std::string_view surplus);

}  // namespace analysis
