#include "TableFit.h"

#include "MeasurementTable.h"

namespace analyse {

TablePoints PointsOf(const MeasurementTable& table) {
    const analysis::DocumentPoints& points = table.Document().Points();
    TablePoints shown{points.fitted, {}, {}, static_cast<int>(points.leftOut), {}};
    shown.plotted.reserve(points.plotted.size());
    shown.plottedRows.reserve(points.plotted.size());
    for (const analysis::DocumentPoint& plotted : points.plotted) {
        shown.plotted.push_back({plotted.point.celsius, plotted.point.k, !plotted.inFit});
        shown.plottedRows.push_back(static_cast<int>(plotted.row));
    }
    shown.badRows.assign(points.badRows.begin(), points.badRows.end());
    return shown;
}

}  // namespace analyse
