#include <analysis/FitInput.h>

#include <analysis/Constants.h>
#include <analysis/InputError.h>

#include "Checks.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

using numtext::Quoted;

std::string TwoColumns(TemperatureUnit unit) {
    return "erwartet werden zwei Spalten, T in " + std::string(TemperatureUnitName(unit)) + " und k";
}

// A mantissa with a digit other than 0: the text means a value that is not 0.
bool NamesNonZero(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    return mantissa.find_first_of("123456789") != std::string_view::npos;
}

// The value when `valid`, otherwise "'<text>' <what>: <rule>".
CellValue Require(CellValue cell, std::string_view text, bool valid, std::string_view what, const std::string& rule) {
    if (cell.value && !valid) return {std::nullopt, Quoted(text) + " " + std::string(what) + ": " + rule};
    return cell;
}

double CellOrThrow(const CellValue& cell, int line, int column) {
    if (!cell.value) throw InputError(line, column, cell.error);
    return *cell.value;
}

std::string MissingColumn(Column column, TemperatureUnit unit) {
    switch (column) {
    case Column::RateUncertainty: return "Spalte fehlt: u(k) in jeder Zeile";
    case Column::TemperatureUncertainty: return "Spalte fehlt: u(T) in jeder Zeile";
    default: return "Spalte fehlt: " + TwoColumns(unit);
    }
}

}  // namespace

CellValue ReadNumber(std::string_view text, char decimalSeparator) {
    try {
        const double value = numtext::ParseAndRound(text, decimalSeparator);
        if (value == 0 && NamesNonZero(text))
            return {std::nullopt, Quoted(text) + " liegt unterhalb des Zahlenbereichs: so nahe an 0 lässt sich nicht rechnen"};
        return {value, {}};
    } catch (const numtext::EConvertError& error) {
        return {std::nullopt, error.Message()};
    } catch (const numtext::EOverflow&) {
        return {std::nullopt, OutOfRangeMessage(text)};
    }
}

CellValue ReadTemperatureUncertainty(std::string_view text, char decimalSeparator) {
    const CellValue cell = ReadNumber(text, decimalSeparator);
    return Require(cell, text, cell.value && std::isfinite(*cell.value) && *cell.value >= 0,
                   "ist keine gültige Unsicherheit", "u(T) darf nicht negativ sein");
}

CellValue ReadRateUncertainty(std::string_view text, char decimalSeparator, double k, const RateUnit& unit,
                              bool relative) {
    std::string_view number = text;
    while (number.ends_with(' ')) number.remove_suffix(1);
    if (number.ends_with('%')) {
        number.remove_suffix(1);
        relative = true;
    }
    CellValue cell = ReadNumber(number, decimalSeparator);
    if (!cell.value) return {std::nullopt, cell.error};
    const double u = relative ? k * *cell.value / 100 : *cell.value * unit.factor;
    cell = Require(cell, text, IsValidRate(u), "ist keine gültige Unsicherheit", "u(k) muss größer als 0 sein");
    if (cell.value) cell.value = u;
    return cell;
}


CellValue ReadTemperature(std::string_view text, char decimalSeparator, TemperatureUnit unit) {
    CellValue cell = ReadNumber(text, decimalSeparator);
    if (!cell.value) return cell;
    const double celsius = ToCelsius(*cell.value, unit);
    const std::string rule = unit == TemperatureUnit::Kelvin ? "T muss über 0 K liegen"
                                                             : TemperatureTooLowMessage(decimalSeparator);
    cell = Require(cell, text, IsValidTemperature(celsius), "ist keine gültige Temperatur", rule);
    if (cell.value) cell.value = celsius;
    return cell;
}

CellValue ReadRate(std::string_view text, char decimalSeparator, const RateUnit& unit) {
    CellValue cell = ReadNumber(text, decimalSeparator);
    if (!cell.value) return cell;
    const double k = *cell.value * unit.factor;
    cell = Require(cell, text, IsValidRate(k), "ist kein gültiges k", RateNotPositiveMessage());
    if (cell.value) cell.value = k;
    return cell;
}

Measurements ReadMeasurements(std::string_view bytes, const ReadOptions& options) {
    return ReadMeasurementsAsWritten(bytes, ReadingChoices{.decimalSeparator = options.decimalSeparator,
                                                  .usualDecimalSeparator = options.decimalSeparator,
                                                  .temperatureUnit = options.temperatureUnit,
                                                  .rateUnit = options.rateUnit});
}

Measurements ReadMeasurementsAsWritten(std::string_view bytes, const ReadingChoices& choices) {
    MeasurementReading reading = ReadMeasurementText(bytes, choices);
    const char separator = reading.decimalSeparator;
    const ColumnLayout& layout = reading.layout;

    Measurements result;
    result.temperatureUnit = reading.units.temperature;
    result.rateUnit = reading.units.rate;
    result.relativeRateUncertainty = reading.units.relativeRateUncertainty;
    result.rateUncertainties = layout.Has(Column::RateUncertainty);
    result.temperatureUncertainties = layout.Has(Column::TemperatureUncertainty);
    result.decimalSeparator = separator;
    result.notes = std::move(reading.notes);

    for (std::size_t index = 0; index < reading.rows.size(); ++index) {
        const MeasurementRow& row = reading.rows[index];
        const int line = reading.lines[index];
        if (!row.inFit) {
            ++result.leftOut;
            continue;
        }
        const auto value = [&](Column column, const std::string& cell, auto readCell) {
            const int position = layout.PositionOf(column);
            // A cell the line is too short for, or left empty.
            if (cell.empty())
                throw InputError(line, position, MissingColumn(column, result.temperatureUnit));
            return CellOrThrow(readCell(cell), line, position);
        };
        Point point{};
        point.celsius = value(Column::Temperature, row.temperature, [&](std::string_view text) {
            return ReadTemperature(text, separator, result.temperatureUnit);
        });
        point.k = value(Column::Rate, row.rate,
                        [&](std::string_view text) { return ReadRate(text, separator, result.rateUnit); });
        if (result.rateUncertainties)
            point.uK = value(Column::RateUncertainty, row.rateUncertainty, [&](std::string_view text) {
                return ReadRateUncertainty(text, separator, point.k, result.rateUnit, layout.relativeRateUncertainty);
            });
        if (result.temperatureUncertainties)
            point.uT = value(Column::TemperatureUncertainty, row.temperatureUncertainty,
                             [&](std::string_view text) { return ReadTemperatureUncertainty(text, separator); });
        result.points.push_back(point);
    }
    result.rows = std::move(reading.rows);
    CheckEnoughPoints(result.points);
    return result;
}

std::vector<Point> ReadPoints(std::string_view text, char decimalSeparator) {
    return ReadMeasurements(text, ReadOptions(decimalSeparator)).points;
}

}  // namespace analysis
