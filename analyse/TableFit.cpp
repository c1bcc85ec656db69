#include "TableFit.h"

#include "MeasurementTable.h"

namespace analyse {

TablePoints PointsOf(const MeasurementTable& table) {
    TablePoints points;
    const std::vector<MeasurementRow>& rows = table.Rows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row].IsBlank()) continue;
        const auto& celsius = table.Check(row, MeasurementTable::TemperatureColumn).value;
        const auto& k = table.Check(row, MeasurementTable::RateColumn).value;
        if (!celsius || !k) {
            points.badRows.push_back(row);
            continue;
        }
        points.plotted.push_back({*celsius, *k, rows[row].excluded});
        points.plottedRows.push_back(row);
        if (rows[row].excluded) ++points.excluded;
        else points.fitted.push_back({*celsius, *k});
    }
    return points;
}

}  // namespace analyse
