// The table's texts for the page, by the analysis library's measurement text
// rules (the window's and ardelvik-cli's): cells pasted from a spreadsheet, and
// the files the table is opened from and saved to.
#include "Separator.h"
#include "TableValues.h"

#include <analysis/InputError.h>
#include <analysis/MeasurementText.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using emscripten::val;

// Each line's cells: "50\t9,54e-7\r\n55\t1,91e-6" → [["50", "9,54e-7"], ["55", "1,91e-6"]];
// a line break at the end adds no line.
val SplitCells(const std::string& text, const std::string& separator) {
    val lines = val::array();
    std::vector<std::string_view> cells;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        analysis::SplitCells(line, web::SeparatorOf(separator), cells);
        val row = val::array();
        for (std::string_view cell : cells) row.call<void>("push", std::string(cell));
        lines.call<void>("push", row);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

std::string CellText(const analysis::MeasurementLine& line, analysis::Column column) {
    return line.Cell(column).value_or(std::string());
}

// A file's bytes (UTF-8, or UTF-16 with its mark) to
//   {rows: […], units: {…}} or {failure: "Zeile 3, Spalte 3: 'x' ist weder 'ja' noch 'nein' (Im Fit)"}
val ReadTableFile(const val& bytes, const std::string& separator) {
    val answer = val::object();
    try {
        const std::vector<unsigned char> data = emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
        const std::string text = analysis::Utf8Text(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        const analysis::MeasurementTable table = analysis::ReadMeasurementTable(text, web::SeparatorOf(separator));
        std::vector<web::MeasurementRow> rows;
        for (const analysis::MeasurementLine& line : table.lines)
            rows.push_back({CellText(line, analysis::Column::Temperature), CellText(line, analysis::Column::Rate),
                            CellText(line, analysis::Column::RateUncertainty), !line.inFit});
        web::TableUnits units;
        units.temperature = table.layout.temperatureUnit.value_or(units.temperature);
        units.rate = table.layout.rateUnit.value_or(units.rate);
        units.relativeRateUncertainty = table.layout.relativeRateUncertainty;
        answer.set("rows", web::RowsValue(rows));
        answer.set("units", web::UnitsValue(units));
        answer.set("temperatureUncertainties", table.layout.Has(analysis::Column::TemperatureUncertainty));
    } catch (const analysis::InputError& failure) {
        answer.set("failure", failure.Message());
    }
    return answer;
}

bool IsCsvName(std::string name) {
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name.ends_with(".csv");
}

// {text: "T in °C;k in L/(mol·s)\n…"} or {failure: "Zeile 2, Spalte 1: '1;5' enthält …"}; ";"
// or "," between cells for a ".csv" name, a tab for any other.
val WriteTableFile(const val& rows, const val& unitsValue, const std::string& fileName, const std::string& separator) {
    val answer = val::object();
    const web::UnitsOrMessage units = web::UnitsOf(unitsValue);
    if (!units.message.empty()) {
        answer.set("failure", units.message);
        return answer;
    }
    std::vector<analysis::WrittenRow> written;
    for (const web::MeasurementRow& row : web::RowsOf(rows))
        written.push_back({row.temperature, row.rate, row.rateUncertainty, {}, !row.excluded});
    const char decimal = web::SeparatorOf(separator);
    try {
        answer.set("text", analysis::WriteMeasurementText(
                               written, {units.units.temperature, units.units.rate, units.units.relativeRateUncertainty},
                               analysis::WrittenCellSeparator(IsCsvName(fileName), decimal), decimal));
    } catch (const analysis::InputError& failure) {
        answer.set("failure", failure.Message());
    }
    return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ardelvik_table_files) {
    emscripten::function("splitCells", &SplitCells);
    emscripten::function("readTableFile", &ReadTableFile);
    emscripten::function("writeTableFile", &WriteTableFile);
}
