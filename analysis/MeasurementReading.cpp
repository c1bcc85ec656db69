#include <analysis/MeasurementReading.h>

#include <analysis/InputError.h>

#include <algorithm>

namespace analysis {
namespace {

// The separator the choices and the numbers give, and the note saying so when
// the numbers switched it from the usual one.
char ChosenSeparator(std::string_view text, const ReadingChoices& choices, std::vector<std::string>& notes) {
    if (choices.decimalSeparator) return *choices.decimalSeparator;
    const std::optional<char> used = DecimalSeparatorOf(text);
    if (!used || *used == choices.usualDecimalSeparator) return choices.usualDecimalSeparator;
    notes.push_back("Die Zahlen verwenden '" + std::string(1, *used) + "' als Dezimaltrennzeichen; so gelesen.");
    return *used;
}

// The caller's unit, or the header's; both and different is an error.
template <typename Unit, typename Name>
Unit ChosenUnit(const std::optional<Unit>& header, const std::optional<Unit>& caller, Unit fallback,
                const ColumnLayout& layout, Column column, Name name) {
    if (header && caller && !(*header == *caller))
        throw InputError(layout.headerLine, layout.PositionOf(column),
                         "die Kopfzeile nennt " + std::string(name(*header)) + ", angegeben ist aber " +
                             std::string(name(*caller)));
    return header ? *header : caller ? *caller : fallback;
}

MeasurementReading ReadingOf(const MeasurementTable& table, char decimalSeparator,
                             const ReadingChoices& choices, std::vector<std::string> notes) {
    MeasurementReading reading;
    reading.layout = table.layout;
    reading.decimalSeparator = decimalSeparator;
    reading.cellSeparator = table.cellSeparator;
    const ColumnLayout& layout = table.layout;
    reading.units.temperature =
        ChosenUnit(layout.temperatureUnit, choices.temperatureUnit, TemperatureUnit::Celsius, layout,
                   Column::Temperature, [](TemperatureUnit unit) { return TemperatureUnitName(unit); });
    reading.units.rate = ChosenUnit(layout.rateUnit, choices.rateUnit, DefaultRateUnit(), layout, Column::Rate,
                                    [](const RateUnit& unit) { return std::string_view(unit.name); });
    reading.units.relativeRateUncertainty = layout.relativeRateUncertainty;
    if (layout.headerLine == 0 && !table.lines.empty())
        notes.push_back("Ohne Kopfzeile gelesen als T in " +
                        std::string(TemperatureUnitName(reading.units.temperature)) + " und k in " +
                        reading.units.rate.name);
    reading.notes = std::move(notes);
    reading.rows.reserve(table.lines.size());
    for (const MeasurementLine& line : table.lines) {
        const auto cell = [&line](Column column) { return line.Cell(column).value_or(std::string()); };
        reading.rows.push_back({cell(Column::Temperature), cell(Column::Rate), cell(Column::RateUncertainty),
                                cell(Column::TemperatureUncertainty), line.inFit});
        reading.lines.push_back(line.line);
    }
    return reading;
}

}  // namespace

MeasurementReading ReadMeasurementText(std::string_view bytes, const ReadingChoices& choices) {
    const std::string text = Utf8Text(bytes);
    std::vector<std::string> notes;
    const char separator = ChosenSeparator(text, choices, notes);
    return ReadingOf(ReadMeasurementTable(text, separator), separator, choices, std::move(notes));
}

PastedText ReadPastedText(std::string_view bytes, const ReadingChoices& choices) {
    const std::string text = Utf8Text(bytes);
    PastedText pasted;
    pasted.decimalSeparator = ChosenSeparator(text, choices, pasted.notes);
    // The header decides: with one, the file's reading; without, the cells as they stand.
    std::vector<TextLine> lines = SplitLines(text, pasted.decimalSeparator);
    while (!lines.empty() && lines.back().cells.empty()) lines.pop_back();
    const auto first = std::find_if(lines.begin(), lines.end(), [](const TextLine& line) {
        return std::any_of(line.cells.begin(), line.cells.end(), [](const std::string& cell) { return !IsBlankCell(cell); });
    });
    if (first != lines.end() && IsHeaderCells(first->cells) && first + 1 != lines.end()) {
        // With a header, the file's reading, its failures included: a bad header is said, never pasted as data.
        pasted.headed = ReadingOf(ReadMeasurementTable(text, pasted.decimalSeparator), pasted.decimalSeparator,
                                  ReadingChoices{}, {});
        return pasted;
    }
    pasted.lines = std::move(lines);
    return pasted;
}

std::string_view DecimalSeparatorName(char separator) noexcept { return separator == ',' ? "Komma" : "Punkt"; }

}  // namespace analysis
