// What `ardelvik-cli fit` writes as text of the fits of some measurements, for
// people: UTF-8, numbers with the given decimal separator, rounded as
// FitText.h says, every unit the one read:
//
//     Konstanten ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) = 23,759971
//     Einheiten: T in °C, k in L/(mol·s)
//     Standardzustand: 1 mol/L                  (for orders other than one)
//     Messpunkte: 9, von 50 bis 90 °C (323,15 bis 363,15 K)
//     Ausgelassen (Im Fit: nein): 1             (when some are)
//
//                              eyring              gibbs          …
//     ΔH‡ (kJ/mol)             120,27 ± 0,15       120,27 ± 0,16
//       95-%-Intervall         119,91 bis 120,62   …
//     …                        (ln A's title names A's unit: "ln A (A in L/(mol·s))")
//
//     Hinweise                                   (where a fit needs one)
//     gibbs: R² von Gibbs gilt für R·T·ln(k/T) gegen T und ist …
//
//     Residuen
//     T (°C)   k (1/min)   eyring ln(k/T)   nonlinear k - k_fit in 1/min   …
//     50       5,724E-05   …
//
// then one FailureLine for each method that admits no fit. The methods side by
// side are those that fitted; the parameters of each kind (ΔH‡, ΔS‡ or Ea,
// ln A) a row pair of value and interval, and heat-capacity's ΔCp‡, T₀ and F
// test, χ² and the Monte Carlo intervals a row each where any fit has them.
#pragma once

#include <analysis/Constants.h>
#include <analysis/Fit.h>
#include <analysis/MeasurementRow.h>
#include <analysis/Point.h>

#include <cstddef>
#include <span>
#include <string>

namespace analysis {

// `points` are those in the fit, `leftOut` counts the rows "Im Fit" left out.
std::string FitSummaryText(std::span<const Point> points, std::size_t leftOut, const MeasurementUnits& units,
                           std::span<const MethodFit> fits, const Constants& constants, char separator);

// "Keine Anpassung mit nonlinear: Die Anpassung 'nonlinear' konvergiert nicht"
std::string FailureLine(const MethodFit& fit);

}  // namespace analysis
