#include "TableFileText.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <cctype>

namespace web {
namespace {

const std::string TemperatureHeader = "T in °C";
const std::string RateHeader = "k in L/(mol·s)";
const std::string FitHeader = "Im Fit";
const std::string InFit = "ja";
const std::string LeftOut = "nein";

bool IsCellSeparator(char c, char decimalSeparator) {
    return c == '\t' || c == ';' || (c == ',' && decimalSeparator == '.');
}

bool IsNumber(const std::string& cell, char decimalSeparator) {
    try {
        numtext::ParseNumber(cell, decimalSeparator);
        return true;
    } catch (const numtext::EConvertError&) {
        return false;
    }
}

bool IsCsvName(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || fileName.find('/', dot) != std::string::npos) return false;
    std::string suffix = fileName.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    return suffix == "csv";
}

}  // namespace

std::vector<std::vector<std::string>> SplitCells(const std::string& text, char decimalSeparator) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            cells.push_back(std::move(cell));
            lines.push_back(std::move(cells));
            cells.clear();
            cell.clear();
        } else if (IsCellSeparator(c, decimalSeparator)) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.empty() || !cells.empty()) {
        cells.push_back(std::move(cell));
        lines.push_back(std::move(cells));
    }
    return lines;
}

std::vector<MeasurementRow> ReadTableText(const std::string& text, char decimalSeparator) {
    std::vector<MeasurementRow> rows;
    bool first = true;
    int lineNumber = 0;
    for (const std::vector<std::string>& cells : SplitCells(text, decimalSeparator)) {
        ++lineNumber;
        if (cells.size() == 1 && IsBlankCell(cells[0])) continue;
        if (cells.size() > 3)
            throw numtext::Exception("Zeile " + std::to_string(lineNumber) + " hat " + std::to_string(cells.size())
                                     + " Spalten; erwartet werden T in °C, k und, wenn nötig, Im Fit");
        const bool header = first && std::none_of(cells.begin(), cells.end(), [&](const std::string& cell) {
                                return IsNumber(cell, decimalSeparator);
                            });
        first = false;
        if (header) continue;
        const std::string inFit = cells.size() > 2 ? cells[2] : InFit;
        if (inFit != InFit && inFit != LeftOut)
            throw numtext::Exception("Zeile " + std::to_string(lineNumber) + ", Spalte 3: '" + inFit
                                     + "' ist weder 'ja' noch 'nein' (Im Fit)");
        rows.push_back({cells[0], cells.size() > 1 ? cells[1] : std::string(), inFit == LeftOut});
    }
    return rows;
}

std::string WriteTableText(const std::vector<MeasurementRow>& rows, const std::string& fileName,
                           char decimalSeparator) {
    const char separator = IsCsvName(fileName) ? (decimalSeparator == ',' ? ';' : ',') : '\t';
    const bool anyLeftOut = std::any_of(rows.begin(), rows.end(), [](const MeasurementRow& row) { return row.excluded; });
    std::string text = TemperatureHeader + separator + RateHeader;
    text += anyLeftOut ? separator + FitHeader + '\n' : std::string("\n");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const MeasurementRow& row = rows[index];
        if (row.IsBlank()) continue;
        const std::string* cells[] = {&row.temperature, &row.rate};
        for (int column = 0; column < 2; ++column) {
            const std::string& cell = *cells[column];
            if (std::any_of(cell.begin(), cell.end(), [&](char c) {
                    return c == '\n' || c == '\r' || IsCellSeparator(c, decimalSeparator);
                }))
                throw numtext::Exception("Zeile " + std::to_string(index + 1) + ", Spalte "
                                         + std::to_string(column + 1) + ": '" + cell
                                         + "' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern");
        }
        text += row.temperature + separator + row.rate;
        if (anyLeftOut) text += separator + (row.excluded ? LeftOut : InFit);
        text += '\n';
    }
    return text;
}

}  // namespace web
