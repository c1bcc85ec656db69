// What fit runs: read the points, fit each method asked for, write the report
// (analysis/FitReport.h) on standard output and the files asked for (FitFileWriter).
//
// A bad line fails the whole fit, its message naming the file, line and column:
//   "daten.csv: Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein."
// A method that admits no fit does not: the output reports every method that
// fitted and each failing one with its message, which standard error shows
// too, one line each, and the exit code is 1:
//   "Keine Anpassung mit nonlinear: Die Anpassung 'nonlinear' konvergiert nicht."
#pragma once

#include "FitRequest.h"

namespace cli {

// The exit code: 0 when every method fitted, else 1. Throws numtext::Exception.
int RunFit(const FitRequest& request, FitFileWriter writeFiles);

}  // namespace cli
