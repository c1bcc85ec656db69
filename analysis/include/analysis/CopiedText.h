// The results as "Ergebnisse kopieren" puts them on the clipboard, in the
// window and on the site alike, for a spreadsheet: cells separated by tabs, each
// line ended by "\n", numbers with the given decimal separator and rounded as
// the result texts show them (FitText.h).
//
// First the chosen method's quantities, one a line under a header (its title as
// fitted, FitTitle): value,
// standard error and the 95 % interval's bounds (empty where the fit has none),
// then the unit:
//   Relativ – k, Gewichte 1/k²\tWert\tStandardfehler\t95 % von\t95 % bis\tEinheit
//   ΔH‡\t120,27\t0,15\t119,91\t120,63\tkJ/mol
//   ΔS‡\t11,33\t0,45\t10,27\t12,38\tJ/(mol·K)
//   ΔG‡ bei 70 °C\t116,38\t0,01\t116,36\t116,40\tkJ/mol
//   n\t9
//   R²\t0,999983
// After an empty line the plotted points, in row order, k in the unit the fits
// take k of `rateOrder` in, with the residual of each point in the fit under
// ResidualColumnTitle (empty for one left out):
//   T in °C\tk in L/(mol·s)\tIm Fit\tResiduum (k - k_fit)/k
//   50\t9,54e-07\tja\t0,0123
//   55\t1,91e-06\tnein\t
// A method without a fit gives its header and "Keine Anpassung\t<why>" in
// place of the quantities.
#pragma once

#include <analysis/Fit.h>
#include <analysis/MeasurementDocument.h>

#include <string>

namespace analysis {

std::string CopiedText(const MethodFit& fit, const DocumentPoints& points, int rateOrder, char separator);

}  // namespace analysis
