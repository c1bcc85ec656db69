// The texts of the fit results on the page: the analysis window's texts
// (analyse/ResultText.h), word for word, in UTF-8 for the page, until the core
// holds them once for both; numbers with the given decimal separator:
//
//   MethodTitle(Relative)  → "Relativ – k, Gewichte 1/k²"
//   PointsSummary          → "9 Messpunkte im Fit; 1 ausgelassen; 2 ungültige Zeilen nicht im Fit: 3, 7"
//   MethodResultText       → "Verfahren Relativ – k, Gewichte 1/k²\nn = 9\nΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: …
//                             (Monte Carlo 95 %: … with draws)\n…\nKorrelation ΔH‡, ΔS‡ = 0,9998\n…
//                             \nR² = 0,999983\n(the notes)\nKonstanten ardelvik: …"
//   ComparisonText         → the two-parameter methods a line each, in columns padded with spaces,
//                             and what R² of gibbs is of below
//   CopiedText             → what "Ergebnisse kopieren" puts on the clipboard, tab-separated
//                             for a spreadsheet (analyse/ResultTable.h): the chosen method's
//                             quantities with value, error, bounds and unit, then the points with residuals
//   UnitsText              → "Einheiten: T in °C, k in L/(mol·s); gerechnet wird in L/(mol·s)\nStandardzustand: 1 mol/L"
// A method without a fit says why: "Keine Anpassung: Zu wenige Messpunkte: 1; …".
#pragma once

#include <analysis/Fit.h>
#include <analysis/FitText.h>
#include <analysis/MeasurementDocument.h>

#include <string>
#include <vector>

namespace web {

using MethodFit = analysis::MethodFit;

using analysis::FitLegend;
using analysis::ShortText;

std::string MethodTitle(analysis::Method method);
std::string PointsSummary(const analysis::DocumentPoints& points);
std::string MethodResultText(const std::vector<MethodFit>& fits, analysis::Method method, char separator);
std::string ComparisonText(const std::vector<MethodFit>& fits, char separator);
std::string UnitsText(const analysis::MeasurementUnits& units);
std::string CopiedText(const MethodFit& fit, const analysis::DocumentPoints& points, int rateOrder, char separator);

}  // namespace web
