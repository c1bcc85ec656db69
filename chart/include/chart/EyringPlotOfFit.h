// The Eyring plot of measured points and the fit of those in it.
//
//   EyringPlotOf(points, &fit, ',') → the points as given, each (those left out
//     too) with `fitted` = fit.EyringLine(1/T); the curve at CurveSamples places
//     evenly in 1/T across all the points, each with the 95 % band from
//     fit.EyringBand (no width where the fit has none, n = 2); the legend
//     FitLegend(fit, ',').
//   EyringPlotOf(points, nullptr, ',') → the points alone (no curve, no residuals).
#pragma once

#include <chart/EyringPlot.h>

#include <analysis/Fit.h>

#include <vector>

namespace chart {

inline constexpr int CurveSamples = 61;

EyringPlotData EyringPlotOf(std::vector<EyringPoint> points, const analysis::FitResult* fit, char separator);

}  // namespace chart
