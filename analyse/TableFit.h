// The document's points (analysis::DocumentPoints) in the shape the window's
// result texts, its clipboard table and its report take them: every good row
// on the plot, those left out flagged, with the table row of each. Nothing is
// decided here; the document sorted the rows.
#pragma once

#include <analysis/Point.h>
#include <chart/EyringPlot.h>

#include <vector>

namespace analyse {

class MeasurementTable;

struct TablePoints {
    std::vector<analysis::Point> fitted;      // in table order
    std::vector<chart::EyringPoint> plotted;  // every good row, those left out flagged
    std::vector<int> plottedRows;             // the table row of each plotted point
    int excluded = 0;                         // good rows left out by the user
    std::vector<int> badRows;                 // rows with a bad cell, from 0
};

TablePoints PointsOf(const MeasurementTable& table);

}  // namespace analyse
