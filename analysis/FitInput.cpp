#include <analysis/FitInput.h>

#include <analysis/InputError.h>

#include "Checks.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <algorithm>

namespace analysis {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view TwoColumns = "erwartet werden zwei Spalten, T in °C und k";

CellValue ReadNumber(std::string_view text, char decimalSeparator) {
    try {
        return {numtext::ParseAndRound(text, decimalSeparator), {}};
    } catch (const numtext::EConvertError& error) {
        return {std::nullopt, error.Message()};
    } catch (const numtext::EOverflow&) {
        return {std::nullopt, OutOfRangeMessage(text)};
    }
}

// By the grammar alone, whatever the value's range.
bool IsNumber(std::string_view text, char decimalSeparator) {
    try {
        numtext::ParseNumber(text, decimalSeparator);
        return true;
    } catch (const numtext::EConvertError&) {
        return false;
    }
}

// The value when `valid`, otherwise "'<text>' <what>: <rule>".
CellValue Require(CellValue cell, std::string_view text, bool (*valid)(double),
                  std::string_view what, const std::string& rule) {
    if (cell.value && !valid(*cell.value))
        return {std::nullopt, "'" + std::string(text) + "' " + std::string(what) + ": " + rule};
    return cell;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::vector<std::string_view> Cells(std::string_view line, char decimalSeparator) {
    const std::string_view separators = decimalSeparator == '.' ? "\t;," : "\t;";
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find_first_of(separators, start);
        cells.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

double CellOrThrow(const CellValue& cell, int line, int column) {
    if (!cell.value) throw InputError(line, column, cell.error);
    return *cell.value;
}

}  // namespace

CellValue ReadTemperature(std::string_view text, char decimalSeparator) {
    return Require(ReadNumber(text, decimalSeparator), text, IsValidTemperature,
                   "ist keine gültige Temperatur", TemperatureTooLowMessage(decimalSeparator));
}

CellValue ReadRate(std::string_view text, char decimalSeparator) {
    return Require(ReadNumber(text, decimalSeparator), text, IsValidRate, "ist kein gültiges k",
                   RateNotPositiveMessage());
}

std::vector<Point> ReadPoints(std::string_view text, char decimalSeparator) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::vector<Point> points;
    bool headerAllowed = true;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (IsBlank(line)) continue;

        const std::vector<std::string_view> cells = Cells(line, decimalSeparator);
        const bool isHeader = headerAllowed && cells.size() == 2 && !IsNumber(cells[0], decimalSeparator) &&
                              !IsNumber(cells[1], decimalSeparator);
        headerAllowed = false;
        if (isHeader) continue;

        const double celsius = CellOrThrow(ReadTemperature(cells[0], decimalSeparator), lineNumber, 1);
        if (cells.size() < 2)
            throw InputError(lineNumber, 2, "Spalte fehlt: " + std::string(TwoColumns));
        const double k = CellOrThrow(ReadRate(cells[1], decimalSeparator), lineNumber, 2);
        if (cells.size() > 2)
            throw InputError(lineNumber, 3,
                             "'" + std::string(cells[2]) + "' ist eine Spalte zu viel: " + std::string(TwoColumns));
        points.push_back({celsius, k});
    }
    CheckEnoughPoints(points);
    return points;
}

}  // namespace analysis
