// What fit runs: read the points, fit them, write the report (FitReport.h) and
// the plot (PlotFile.h). Built into ardelvik-cli-charts only, with Qt.
//
// A bad line fails the whole fit, its message naming the file, line and column:
//   "daten.csv: Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein."
#pragma once

#include "FitCommand.h"

namespace cli {

int RunFit(const FitRequest& request);

}  // namespace cli
