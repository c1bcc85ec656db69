// The texts of the results, as shown and as copied into a report; numbers with
// the given decimal separator (see analysis/FitText.h for how they are rounded).
#pragma once

#include "TableFit.h"

#include <analysis/Fit.h>

#include <QString>

#include <vector>

namespace analyse {

// "Relativ – k, Gewichte 1/k²", for the choice of the method.
QString MethodTitle(analysis::Method method);

// "ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) = 23,759971"
QString ConstantsText(const analysis::Constants& constants, char separator);

// "9 Messpunkte im Fit; 1 ausgelassen; 2 ungültige Zeilen nicht im Fit: 3, 7"
QString PointsSummary(const TablePoints& points);

// The chosen method's results, one quantity a line:
//   Verfahren Relativ – k, Gewichte 1/k²
//   n = 9
//   ΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: 119,91 bis 120,62
//   ΔS‡ = 11,33 ± 0,45 J/(mol·K)    95 %: 10,27 bis 12,39
//   Korrelation ΔH‡, ΔS‡ = 0,9998
//   ΔG‡ bei 70 °C = 116,38 ± 0,01 kJ/mol
//   Ea = 123,12 ± 0,15 kJ/mol, ln A = 35,12 ± 0,05 (Arrhenius)
//   R² = 0,999983
//   Konstanten ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) = 23,759971
// For arrhenius the parameters are Ea and ln A, and the line after ΔG‡ gives ΔH‡
// and ΔS‡ by eyring. heat-capacity has three parameters, every pair's
// correlation, T₀ and ΔH‡, ΔS‡ at the temperature of ΔG‡, and the sentence on
// its curvature. Notes follow where they apply: ΔG‡ outside the measured range,
// what R² of gibbs is of, χ² of a fit weighted by uncertainties and what it says
// of them; Monte Carlo intervals stand beside the analytic ones. A method without
// a fit says why: "Keine Anpassung: …".
QString MethodResultText(const std::vector<analysis::MethodFit>& fits, analysis::Method method, char separator);

// The two-parameter methods side by side, one a line, in columns padded with
// spaces, and what R² of gibbs is of below:
//   Verfahren  ΔH‡ in kJ/mol  ΔS‡ in J/(mol·K)  Korrelation  ΔG‡ bei 70 °C in kJ/mol  R²
//   Eyring     120,27 ± 0,15  11,33 ± 0,45      0,9998       116,38 ± 0,01           0,999983
//   …
//   Arrhenius  Ea 123,1 ± 0,2 ln A 35,12 ± 0,05 …
QString ComparisonText(const std::vector<analysis::MethodFit>& fits, char separator);

}  // namespace analyse
