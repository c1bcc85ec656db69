#include "MeasurementRows.h"

#include <algorithm>

namespace web {

bool IsBlankCell(const std::string& cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) { return c == ' '; });
}

bool MeasurementRow::IsBlank() const { return IsBlankCell(temperature) && IsBlankCell(rate); }

std::vector<CheckedRow> CheckRows(const std::vector<MeasurementRow>& rows, const TableUnits& units, char separator) {
    std::vector<CheckedRow> checked;
    checked.reserve(rows.size());
    for (const MeasurementRow& row : rows) {
        CheckedRow check;
        if (!row.IsBlank()) {
            check.temperature = analysis::ReadTemperature(row.temperature, separator, units.temperature);
            check.rate = analysis::ReadRate(row.rate, separator, units.rate);
            if (check.rate.value && !IsBlankCell(row.rateUncertainty))
                check.rateUncertainty = analysis::ReadRateUncertainty(row.rateUncertainty, separator, *check.rate.value,
                                                                      units.rate, units.relativeRateUncertainty);
        }
        checked.push_back(std::move(check));
    }
    return checked;
}

TablePoints PointsOf(const std::vector<MeasurementRow>& rows, const std::vector<CheckedRow>& checked) {
    TablePoints points;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row].IsBlank()) continue;
        const CheckedRow& check = checked[row];
        if (!check.temperature.value || !check.rate.value || !check.rateUncertainty.error.empty()) {
            points.badRows.push_back(row);
            continue;
        }
        points.plottedRows.push_back(row);
        if (rows[row].excluded) ++points.excluded;
        else points.fitted.push_back({*check.temperature.value, *check.rate.value, check.rateUncertainty.value.value_or(0)});
    }
    return points;
}

}  // namespace web
