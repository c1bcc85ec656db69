// traces' files: every trace with its fit and residuals in a grid (--plot, PNG
// or SVG by its extension, chart/TracePlot.h) and the PDF report (--report,
// chart/TraceReportPdf.h), drawn by the chart library on Qt's offscreen
// platform. Built into ardelvik-cli-charts only.
#pragma once

#include "TracesCommand.h"

namespace cli {

// Writes them by analysis::WriteOutputFile, never over the tables read; the
// names are checked before (TracesCommand.cpp). Throws numtext::Exception with
// its German message when a file cannot be written.
void WriteTracesFiles(const TracesFiles& files, const traces::TraceTable& table, const traces::TraceAnalysis& analysis);

}  // namespace cli
