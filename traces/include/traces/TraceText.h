// The traces' results in three formats, one text for every front end (the
// command line's `traces`, the site's page "Messkurven"), numbers as fit writes them: in
// the text through analysis/FitText.h with the decimal separator given, in the
// columns in full (the shortest text that reads back), in JSON as JSON's.
//
// text, for people:
//     Kurven: 15, Modell exp1, Zeit in s
//     (the reader's notes, one line each)
//     Kurve   T (°C)  c (mol/L)  n    k (1/s)             95-%-Intervall    Profil            s         Läufe p  exp2 p
//     25 °C   25      –          100  0,0931 ± 0,0012     … bis …           … bis …           0,0049    0,41     0,62
//     kurz: Kurve 'kurz': zu wenige Punkte für exp1: 2, …      (a trace without a fit, in its place)
//   then the conditions (T, c, replicates, k ± u(k), χ²/(m − 1), and the notes
//   of scatter and outliers), the pseudo-first-order lines where there are any,
//   "Eyring (zweistufig)" with fit's own text of every method, and with
//   --global "Global" with ΔH‡, ΔS‡ (ΔCp‡), s, n and the agreement.
// columns: one row per trace: Kurve, T (°C), c (mol/L), Modell, n, k, k
//   Standardfehler, k 95 % von, k 95 % bis, k Profil von, k Profil bis, Einheit k,
//   s, Läufe p, exp2 F, exp2 p, Fehler.
// JSON:
//   {"model": "exp1", "units": {"t": "s", "T": "°C", "k": "1/s"},
//    "traces": [{"name": "25 °C", "T": 25, "c": null, "model": "exp1", "n": 100, "leftOut": 0,
//                "k": {"value", "se", "ci95"}, "kProfile": [low, high], "y0": {…}, "yinf": {…},
//                "s": …, "runs": {"runs", "z", "p"}, "exp1VsExp2": {"F", "p", "aicc1", "aicc2"}},
//               {"name": "kurz", "T": 20, "c": null, "error": "Kurve 'kurz': …"}, …],
//    "conditions": [{"T", "c", "traces": [names], "k": {…}, "reducedChiSquare", "scatterExceeds",
//                    "outliers": [names]}],
//    "pseudoFirstOrder": [{"T", "concentrations", "k2": {…}, "kReverse": {…}}],
//    "eyring": <fit's JSON of every method>,
//    "global": {"dH": {…}, "dS": {…}, "correlation", "n", "s", "T0", "traces": [{"name", "k": {…}}],
//               "agreement": [{"parameter", "difference", "allowed", "agrees"}]}
//     or "global": {"error": "…"} (only with --global)}
#pragma once

#include <traces/TraceAnalysis.h>
#include <traces/TraceTable.h>

#include <string>

namespace traces {

std::string TracesAsText(const traces::TraceTable& table, const traces::TraceAnalysis& analysis,
                         const analysis::Constants& constants, char decimalSeparator);
std::string TracesAsColumns(const traces::TraceAnalysis& analysis, char decimalSeparator, char columnSeparator);
std::string TracesAsJson(const traces::TraceTable& table, const traces::TraceAnalysis& analysis,
                         const analysis::Constants& constants);

}  // namespace traces
