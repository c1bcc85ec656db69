// fit's files: the Eyring plot (--plot, PNG or SVG by its extension) and the PDF
// report (--report, chart/FitReportPdf.h), both of ShownMethod(request), drawn
// by the chart library on Qt's offscreen platform: no display needed. Only these
// start Qt's application object, so the output alone does not pay for it. Built
// into ardelvik-cli-charts only.
//
// A plot of a method that admitted no fit shows the points alone, as the window
// does; a report of one is not written:
//   "Kein Bericht: Keine Anpassung mit heat-capacity: Zu wenige Messpunkte: 3; …"
#pragma once

#include "FitRequest.h"

namespace cli {

// Writes them by analysis::WriteOutputFile, never over the measurements read;
// the names are checked before (FitCommand.cpp). Throws numtext::Exception
// with its German message when a file cannot be written.
void WriteFitFiles(const FitRequest& request, const FitOutcome& outcome);

}  // namespace cli
