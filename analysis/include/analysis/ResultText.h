// The texts of a document's results as every front end shows and copies them,
// UTF-8, numbers with the given decimal separator (FitText.h says how they are
// rounded). The window and the site show these; they compose none of their own,
// and the conformance corpus (tests/conformance) holds them for every case.
//
//   MethodTitle(Method::Relative) → "Relativ – k, Gewichte 1/k²"
//   ConstantsText(ArdelvikConstants, ',') → "ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) = 23,759971"
//   PointsSummary(points) → "9 Messpunkte im Fit; 1 ausgelassen; 2 ungültige Zeilen nicht im Fit: 3, 7"
//   MostlyBadRowsText(points, ',') → "6 von 8 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt
//     Komma) und Zellen prüfen" when more than half of the rows that are not blank are bad
//   FitSummary(points, ',') → PointsSummary, or "Keine Anpassung: 6 von 8 Zeilen sind ungültig – …"
//   UnitsText(units), in TableUnits.h, → "Einheiten: T in °C, k in L/(mol·s); gerechnet wird in L/(mol·s)\n
//     Standardzustand: 1 mol/L" (the second line for orders other than one)
//   MethodResultText(fits, Method::Relative, ',') →
//     Verfahren Relativ – k, Gewichte 1/k²
//     n = 9
//     ΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: 119,91 bis 120,62
//     ΔS‡ = 11,33 ± 0,45 J/(mol·K)    95 %: 10,27 bis 12,39
//     Korrelation ΔH‡, ΔS‡ = 0,9998
//     ΔG‡ bei 70 °C = 116,38 ± 0,01 kJ/mol
//     Ea = 123,12 ± 0,15 kJ/mol, ln A = 35,12 ± 0,05 (Arrhenius)
//     R² = 0,999983
//     Konstanten ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) = 23,759971
//   For arrhenius the parameters are Ea and ln A, and the line after ΔG‡ gives
//   ΔH‡ and ΔS‡ by eyring (the line is there when `fits` holds that method's fit:
//   ResultTextMethods names the fits the text needs). heat-capacity has three
//   parameters, every pair's correlation ("Korrelation ΔH‡, ΔS‡ = …; ΔH‡, ΔCp‡ =
//   …; ΔS‡, ΔCp‡ = …"), T₀ and ΔH‡, ΔS‡ at the temperature of ΔG‡, and the
//   sentence on its curvature. The notes follow where they apply (ΔG‡ outside the
//   range, R² of gibbs, χ² and what it says, the curvature); Monte Carlo
//   intervals stand beside the analytic ones ("    Monte Carlo 95 %: 119,90 bis
//   120,64"). A method without a fit says why: "Keine Anpassung: …".
//   ResultPaneText(fits, method, units, note, ',') → what the result pane shows:
//     MethodResultText, UnitsText and, when not empty, the note why Monte Carlo
//     drew nothing ("Monte Carlo braucht Unsicherheiten: …"), a line each.
//   ComparisonText(fits, ',') → "Alle Verfahren": the two-parameter methods side
//     by side, padded columns, what R² of gibbs is of below.
//   GibbsPlaceholder(fit, TemperatureUnit::Kelvin, ',') → "Mitte: 343,15": the
//     temperature ΔG‡ is given at when none is typed, in T's unit.
#pragma once

#include <analysis/Constants.h>
#include <analysis/Fit.h>
#include <analysis/MeasurementDocument.h>
#include <analysis/Methods.h>
#include <analysis/TableUnits.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

std::string MethodTitle(Method method);
// The method's title as its fit was made: weighted by uncertainties, "Relativ –
// k, Gewichte 1/u(k)²"; without a result, MethodTitle.
std::string FitTitle(const MethodFit& fit);
std::string ConstantsText(const Constants& constants, char separator);
std::string PointsSummary(const DocumentPoints& points);
std::optional<std::string> MostlyBadRowsText(const DocumentPoints& points, char separator);
std::string FitSummary(const DocumentPoints& points, char separator);

// The methods whose fits MethodResultText(…, method, …) shows: `method` and, but
// for heat-capacity, the one whose parameters its text names beside its own
// (arrhenius for eyring and the others, eyring for arrhenius).
std::vector<Method> ResultTextMethods(Method method);
std::string MethodResultText(const std::vector<MethodFit>& fits, Method method, char separator);
std::string ResultPaneText(const std::vector<MethodFit>& fits, Method method, const MeasurementUnits& units,
                           std::string_view monteCarloNote, char separator);
std::string ComparisonText(const std::vector<MethodFit>& fits, char separator);
std::string GibbsPlaceholder(const FitResult& fit, TemperatureUnit unit, char separator);

// What "Alle Verfahren" says while only the chosen method is fitted (Refit(FitScope::ChosenMethod)).
inline constexpr std::string_view ComparisonPending = "Die übrigen Verfahren werden angepasst …";

// The Eyring plot's legend, in the order drawn: the points, those left out
// (hollow), and with a fit its FitLegend and its band:
//   PlotLegend(&fit, ',') → {"Messpunkte", "ausgelassen", "Relativ: ΔH‡ = …", "95-%-Konfidenzband"}
//   PlotLegend(nullptr, ',') → {"Messpunkte", "ausgelassen"}
inline constexpr std::string_view FittedPointsLabel = "Messpunkte";
inline constexpr std::string_view LeftOutPointsLabel = "ausgelassen";
inline constexpr std::string_view BandLabel = "95-%-Konfidenzband";
std::vector<std::string> PlotLegend(const FitResult* fit, char separator);

// A plotted row's hover text: its T and k as typed, in the document's units, and
// whether it is in the fit now, which a click changes:
//   "Zeile 3: T = 313,0 K, k = 4,300E-04 1/s – im Fit (Klick lässt ihn aus)"
//   "Zeile 3: T = 313,0 K, k = 4,300E-04 1/s – ausgelassen (Klick nimmt ihn auf)"
std::string PointText(const MeasurementDocument& document, std::size_t row);

// The Eyring plot's axes: "1/T in 1/K"; "ln(k/T), k in 1/s" (the unit the fits
// take k in, whatever it was typed in); the residuals' "Residuum".
inline constexpr std::string_view InverseTemperatureTitle = "1/T in 1/K";
std::string EyringOrdinateTitle(const RateUnit& typed);
inline constexpr std::string_view ResidualAxisTitle = "Residuum";

}  // namespace analysis
