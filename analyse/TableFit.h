// The points of what the table holds, in °C, seconds and mol/L with their
// uncertainties: the rows whose cells are all good and
// that are not left out go into the fit (analysis::FitEach), every good row onto
// the plot.
#pragma once

#include "MeasurementRow.h"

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
