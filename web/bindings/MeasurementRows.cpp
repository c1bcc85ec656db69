#include "MeasurementRows.h"

#include <algorithm>

namespace web {

bool IsBlankCell(const std::string& cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) { return c == ' '; });
}

bool MeasurementRow::IsBlank() const { return IsBlankCell(temperature) && IsBlankCell(rate); }

std::vector<CheckedRow> CheckRows(const std::vector<MeasurementRow>& rows, char separator) {
    std::vector<CheckedRow> checked;
    checked.reserve(rows.size());
    for (const MeasurementRow& row : rows) {
        if (row.IsBlank()) checked.push_back({});
        else
            checked.push_back({analysis::ReadTemperature(row.temperature, separator),
                               analysis::ReadRate(row.rate, separator)});
    }
    return checked;
}

TablePoints PointsOf(const std::vector<MeasurementRow>& rows, const std::vector<CheckedRow>& checked) {
    TablePoints points;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row].IsBlank()) continue;
        const auto& celsius = checked[row].temperature.value;
        const auto& k = checked[row].rate.value;
        if (!celsius || !k) {
            points.badRows.push_back(row);
            continue;
        }
        points.plottedRows.push_back(row);
        if (rows[row].excluded) ++points.excluded;
        else points.fitted.push_back({*celsius, *k});
    }
    return points;
}

}  // namespace web
