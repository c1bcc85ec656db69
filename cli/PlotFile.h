// The Eyring plot of a fit as a file, drawn by the chart library (chart/) on
// Qt's offscreen platform: no display needed. Only fit --plot starts Qt's
// application object, so the other commands do not pay for it.
#pragma once

#include <analysis/Fit.h>

#include <span>
#include <string>

namespace cli {

// Writes the plot of `points` and `fit` to `path`, PNG or SVG by its extension,
// numbers with `decimalSeparator`. Throws numtext::Exception with the chart
// library's German message when the file cannot be written.
void WriteEyringPlot(std::span<const analysis::Point> points, const analysis::FitResult& fit,
                     const std::string& path, char decimalSeparator);

}  // namespace cli
