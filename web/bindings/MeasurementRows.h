// The measurement table's rows as the page holds them, and what the fit makes of
// them: a row with every cell good and not left out is fitted; a row with a bad
// cell is named by its number and fitted not at all; a row whose four cells are
// blank is nothing, as in the window.
#pragma once

#include <analysis/FitInput.h>
#include <analysis/Point.h>
#include <analysis/Units.h>

#include <string>
#include <vector>

namespace web {

enum class Cell { Temperature, Rate, RateUncertainty, TemperatureUncertainty };
inline constexpr int CellCount = 4;

struct MeasurementRow {
    std::string temperature;             // T, as typed
    std::string rate;                    // k, as typed
    std::string rateUncertainty;         // u(k), as typed; blank: none
    std::string temperatureUncertainty;  // u(T) in K, as typed; blank: none
    bool excluded = false;               // left out of the fit by the user

    // Every cell empty or spaces only.
    bool IsBlank() const;
    std::string& Text(Cell cell);
    const std::string& Text(Cell cell) const;

    friend bool operator==(const MeasurementRow&, const MeasurementRow&) = default;
};

bool IsBlankCell(const std::string& cell);

// The units the table's cells are typed in.
struct TableUnits {
    analysis::TemperatureUnit temperature = analysis::TemperatureUnit::Celsius;
    analysis::RateUnit rate = analysis::DefaultRateUnit();
    bool relativeRateUncertainty = false;  // u(k) in % of k

    friend bool operator==(const TableUnits&, const TableUnits&) = default;
};

struct CheckedRow {
    analysis::CellValue temperature;             // blank rows: no value and no error
    analysis::CellValue rate;
    analysis::CellValue rateUncertainty;         // blank cell, or k bad: no value and no error
    analysis::CellValue temperatureUncertainty;  // blank cell: no value and no error

    const analysis::CellValue& Of(Cell cell) const;
};

struct TablePoints {
    std::vector<analysis::Point> fitted;  // in table order, in °C and seconds and mol/L
    std::vector<int> plottedRows;         // the rows of good points, left out ones included
    int excluded = 0;                     // good rows left out by the user
    std::vector<int> badRows;             // rows with a bad cell, from 0
};

CheckedRow CheckRow(const MeasurementRow& row, const TableUnits& units, char separator);
TablePoints PointsOf(const std::vector<MeasurementRow>& rows, const std::vector<CheckedRow>& checked);

}  // namespace web
