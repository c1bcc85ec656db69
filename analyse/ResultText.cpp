#include "ResultText.h"

namespace analyse {

analysis::DocumentPoints DocumentPointsOf(const TablePoints& points) {
    analysis::DocumentPoints document;
    document.fitted = points.fitted;
    document.leftOut = static_cast<std::size_t>(points.excluded);
    document.measuredRows = points.badRows.size() + points.plotted.size();
    for (std::size_t i = 0; i < points.plotted.size(); ++i) {
        const chart::EyringPoint& plotted = points.plotted[i];
        document.plotted.push_back({static_cast<std::size_t>(points.plottedRows[i]),
                                    {.celsius = plotted.celsius, .k = plotted.k}, !plotted.excluded});
    }
    for (const int row : points.badRows) document.badRows.push_back(static_cast<std::size_t>(row));
    return document;
}

}  // namespace analyse
