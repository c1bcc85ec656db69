#include "MeasurementRows.h"

#include <algorithm>

namespace web {

bool IsBlankCell(const std::string& cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) { return c == ' '; });
}

bool MeasurementRow::IsBlank() const {
    return IsBlankCell(temperature) && IsBlankCell(rate) && IsBlankCell(rateUncertainty)
           && IsBlankCell(temperatureUncertainty);
}

std::string& MeasurementRow::Text(Cell cell) {
    return const_cast<std::string&>(static_cast<const MeasurementRow&>(*this).Text(cell));
}

const std::string& MeasurementRow::Text(Cell cell) const {
    switch (cell) {
    case Cell::Temperature: return temperature;
    case Cell::Rate: return rate;
    case Cell::RateUncertainty: return rateUncertainty;
    case Cell::TemperatureUncertainty: break;
    }
    return temperatureUncertainty;
}

const analysis::CellValue& CheckedRow::Of(Cell cell) const {
    switch (cell) {
    case Cell::Temperature: return temperature;
    case Cell::Rate: return rate;
    case Cell::RateUncertainty: return rateUncertainty;
    case Cell::TemperatureUncertainty: break;
    }
    return temperatureUncertainty;
}

CheckedRow CheckRow(const MeasurementRow& row, const TableUnits& units, char separator) {
    CheckedRow check;
    if (row.IsBlank()) return check;
    check.temperature = analysis::ReadTemperature(row.temperature, separator, units.temperature);
    check.rate = analysis::ReadRate(row.rate, separator, units.rate);
    if (check.rate.value && !IsBlankCell(row.rateUncertainty))
        check.rateUncertainty = analysis::ReadRateUncertainty(row.rateUncertainty, separator, *check.rate.value,
                                                              units.rate, units.relativeRateUncertainty);
    if (!IsBlankCell(row.temperatureUncertainty))
        check.temperatureUncertainty = analysis::ReadTemperatureUncertainty(row.temperatureUncertainty, separator);
    return check;
}

TablePoints PointsOf(const std::vector<MeasurementRow>& rows, const std::vector<CheckedRow>& checked) {
    TablePoints points;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row].IsBlank()) continue;
        const CheckedRow& check = checked[row];
        if (!check.temperature.value || !check.rate.value || !check.rateUncertainty.error.empty()
            || !check.temperatureUncertainty.error.empty()) {
            points.badRows.push_back(row);
            continue;
        }
        points.plottedRows.push_back(row);
        if (rows[row].excluded) ++points.excluded;
        else
            points.fitted.push_back({*check.temperature.value, *check.rate.value,
                                     check.rateUncertainty.value.value_or(0),
                                     check.temperatureUncertainty.value.value_or(0)});
    }
    return points;
}

}  // namespace web
