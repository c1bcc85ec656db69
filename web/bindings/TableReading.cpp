#include "TableReading.h"

#include <analysis/MeasurementText.h>

#include <algorithm>

namespace web {

namespace {

constexpr char SeparatorOther(char separator) { return separator == ',' ? '.' : ','; }

std::string SeparatorSwitched(const std::string& whatUses, char separator) {
    return whatUses + " '" + separator + "' als Dezimaltrennzeichen; umgestellt.";
}

// The rows of a table read by the core's reader, in the units its header names
// and otherwise those given.
std::vector<MeasurementRow> RowsOf(const analysis::MeasurementTable& table, TableUnits& units) {
    const analysis::ColumnLayout& layout = table.layout;
    units.temperature = layout.temperatureUnit.value_or(units.temperature);
    units.rate = layout.rateUnit.value_or(units.rate);
    if (layout.Has(analysis::Column::RateUncertainty)) units.relativeRateUncertainty = layout.relativeRateUncertainty;
    std::vector<MeasurementRow> rows;
    rows.reserve(table.lines.size());
    for (const analysis::MeasurementLine& line : table.lines) {
        const auto cell = [&](analysis::Column column) { return std::string(line.Cell(column).value_or("")); };
        rows.push_back({cell(analysis::Column::Temperature), cell(analysis::Column::Rate),
                        cell(analysis::Column::RateUncertainty), cell(analysis::Column::TemperatureUncertainty),
                        !line.inFit});
    }
    return rows;
}

// Each line's cells; a line break at the end adds no line.
std::vector<std::vector<std::string>> Lines(std::string_view text, char separator) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string_view> cells;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        text.remove_prefix(std::min(end + 1, text.size()));
        analysis::SplitCells(line, separator, cells);
        lines.emplace_back(cells.begin(), cells.end());
    }
    return lines;
}

// A first line followed by others none of whose cells is a number, under
// either separator: a number written with the wrong one is data to be marked.
bool StartsWithHeader(const std::vector<std::vector<std::string>>& lines, char separator) {
    if (lines.size() < 2) return false;
    return std::none_of(lines.front().begin(), lines.front().end(), [&](const std::string& cell) {
        return analysis::ReadTemperature(cell, separator).value || analysis::ReadTemperature(cell, SeparatorOther(separator)).value;
    });
}

// The T and k cells of the rows, as the clipboard carries them: pasting points
// into a table of commas switches nothing, the pasted cells are marked instead.
std::string CellsOf(const std::vector<MeasurementRow>& rows) {
    std::string text;
    for (const MeasurementRow& row : rows) text += row.temperature + '\t' + row.rate + '\n';
    return text;
}

}  // namespace

std::string OpenTable(TableSession& table, std::string_view bytes) {
    const std::string text = analysis::Utf8Text(bytes);
    const char separator = analysis::DecimalSeparatorOf(text).value_or(table.Separator());
    TableUnits units;  // a file's reader starts from °C and L/(mol·s), as ardelvik-cli fit does
    std::vector<MeasurementRow> rows = RowsOf(analysis::ReadMeasurementTable(text, separator), units);
    const bool switched = separator != table.Separator();
    table.Replace(0, static_cast<int>(table.Rows().size()), std::move(rows), units, separator);
    return switched ? SeparatorSwitched("Die Datei verwendet", separator) : std::string();
}

std::string PasteIntoTable(TableSession& table, int row, Cell cell, std::string_view text) {
    const char separator = analysis::DecimalSeparatorOf(CellsOf(table.Rows()) + std::string(text)).value_or(table.Separator());
    const std::vector<std::vector<std::string>> lines = Lines(text, separator);
    if (lines.empty()) return {};
    row = std::clamp(row, 0, static_cast<int>(table.Rows().size()));
    TableUnits units = table.Units();
    std::vector<MeasurementRow> pasted;
    int notTaken = 0;
    if (StartsWithHeader(lines, separator)) {
        pasted = RowsOf(analysis::ReadMeasurementTable(text, separator), units);  // whole rows, from T
    } else {
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const std::size_t at = row + line;
            MeasurementRow changed = at < table.Rows().size() ? table.Rows()[at] : MeasurementRow{};
            for (std::size_t offset = 0; offset < lines[line].size(); ++offset) {
                const int column = static_cast<int>(cell) + static_cast<int>(offset);
                if (column < CellCount) changed.Text(static_cast<Cell>(column)) = lines[line][offset];
                else ++notTaken;
            }
            pasted.push_back(std::move(changed));
        }
    }
    const int replaced = std::min(static_cast<int>(pasted.size()), static_cast<int>(table.Rows().size()) - row);
    const bool switched = separator != table.Separator();
    table.Replace(row, replaced, std::move(pasted), units, separator);
    std::string said;
    if (switched) said = SeparatorSwitched("Die eingefügten Zellen verwenden", separator);
    if (notTaken > 0)
        said += (said.empty() ? "" : " ") + std::to_string(notTaken)
                + " Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten";
    return said;
}

}  // namespace web
