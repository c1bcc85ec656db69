#include "TableFit.h"

#include "MeasurementTable.h"

#include <numtext/Faults.h>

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

std::vector<MethodFit> FitEachMethod(const std::vector<analysis::Point>& points, const analysis::FitOptions& options) {
    std::vector<MethodFit> fits;
    for (analysis::Method method : analysis::AllMethods) {
        MethodFit fit{method, std::nullopt, {}};
        try {
            fit.result = analysis::Fit(points, method, options);
        } catch (const numtext::Exception& failure) {  // data that admit no fit: said in the results
            fit.failure = QString::fromStdString(failure.Message());
        }
        fits.push_back(std::move(fit));
    }
    return fits;
}
