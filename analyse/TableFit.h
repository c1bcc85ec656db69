// The fit of what the table holds: the rows whose cells are both good and that
// are not left out, by each of the five methods.
#pragma once

#include "MeasurementRow.h"

#include <analysis/Fit.h>
#include <chart/EyringPlot.h>

#include <QString>

#include <optional>
#include <vector>

class MeasurementTable;

struct TablePoints {
    std::vector<analysis::Point> fitted;      // in table order
    std::vector<chart::EyringPoint> plotted;  // every good row, those left out flagged
    std::vector<int> plottedRows;             // the table row of each plotted point
    int excluded = 0;                         // good rows left out by the user
    std::vector<int> badRows;                 // rows with a bad cell, from 0
};

TablePoints PointsOf(const MeasurementTable& table);

// One method's fit, or why there is none (German, without a period):
//   "Zu wenige Messpunkte: 1; …", "Die Anpassung 'nonlinear' konvergiert nicht".
struct MethodFit {
    analysis::Method method;
    std::optional<analysis::FitResult> result;
    QString failure;
};

// The five fits in the order of analysis::AllMethods; each fails on its own.
std::vector<MethodFit> FitEachMethod(const std::vector<analysis::Point>& points, const analysis::FitOptions& options);
