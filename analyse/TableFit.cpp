#include "TableFit.h"

#include "MeasurementTable.h"

namespace analyse {

TablePoints PointsOf(const MeasurementTable& table) {
    TablePoints points;
    const std::vector<MeasurementRow>& rows = table.Rows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row].IsBlank()) continue;
        const auto value = [&](MeasurementTable::Column column) { return table.Check(row, column).value; };
        const std::optional<double> celsius = value(MeasurementTable::TemperatureColumn);
        const std::optional<double> k = value(MeasurementTable::RateColumn);
        if (!celsius || !k || table.IsBad(row, MeasurementTable::RateUncertaintyColumn)
            || table.IsBad(row, MeasurementTable::TemperatureUncertaintyColumn)) {
            points.badRows.push_back(row);
            continue;
        }
        points.plotted.push_back({*celsius, *k, rows[row].excluded});
        points.plottedRows.push_back(row);
        if (rows[row].excluded) ++points.excluded;
        else
            points.fitted.push_back({*celsius, *k, value(MeasurementTable::RateUncertaintyColumn).value_or(0),
                                     value(MeasurementTable::TemperatureUncertaintyColumn).value_or(0)});
    }
    return points;
}

}  // namespace analyse
