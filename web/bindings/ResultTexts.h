// The texts of the fit results on the page, the same texts the analysis window
// shows and copies (numbers with the given decimal separator):
//
//   EstimateText({120.2664, 0.1532}, ',') → "120,27 ± 0,15"   (the error to two digits)
//   EstimateText({-50.00001, none}, '.')  → "-50.000"          (no error: three decimals)
//   PointsSummary: "9 Messpunkte im Fit; 1 ausgelassen; 2 ungültige Zeilen nicht im Fit: 3, 7"
//   MethodResultText: "Verfahren relative – k, Gewichte 1/k²\nn = 9\nΔH‡ = 120,27 ± 0,15 kJ/mol
//                      95 %: 119,91 bis 120,62\n…\nR² = 0,999983\nKonstanten ardelvik: …"
//   ComparisonText: every method a line, in columns padded with spaces.
// A method without a fit says why: "Keine Anpassung: Zu wenige Messpunkte: 1; …".
#pragma once

#include <analysis/MeasurementDocument.h>

#include <analysis/Fit.h>
#include <analysis/FitText.h>

#include <optional>
#include <string>
#include <vector>

namespace web {

using MethodFit = analysis::MethodFit;

using analysis::EstimateText;
using analysis::FitLegend;
using analysis::ShortText;

// The methods' names, for a message: "eyring, gibbs, nonlinear, relative, arrhenius, heat-capacity".
std::string KnownMethods();

// "relative – k, Gewichte 1/k²"
std::string MethodTitle(analysis::Method method);
std::string PointsSummary(const analysis::DocumentPoints& points);
std::string MethodResultText(const std::vector<MethodFit>& fits, analysis::Method method, char separator);
std::string ComparisonText(const std::vector<MethodFit>& fits, char separator);

}  // namespace web
