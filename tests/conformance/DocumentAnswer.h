// What the measurement document makes of a file of the conformance corpus, as
// the JSON each case's expected file holds (tests/conformance/README.md):
//   {"usual": ",", "decimalSeparator": ".", "units": {"T": "K", "k": "1/s"},
//    "notes": […], "rows": [["313.0", "4.3E-04", "", "", true], …],
//    "bad": [{"line": 4, "column": 2, "message": "'x' ist kein …"}],
//    "fitted": 3, "leftOut": 1, "fit": {"method": "relative", "dH": 90.1…, "dS": …},
//    "texts": {"summary": "Konstanten ardelvik: …", "sections": "Verfahren\n…"},
//    "shown": {"summary": "3 Messpunkte im Fit; …", "result": "Verfahren Relativ – …",
//              "comparison": "Verfahren    ΔH‡ in kJ/mol …", "copied": "Relativ – k, …\tWert\t…"}}
// or, for a file the reading refuses, {"usual": ",", "error": "Zeile 1, Spalte 1: …"}.
// Numbers are the shortest texts that read back as the same double. "fit" is
// always relative's; "shown" are the core's (analysis/ResultText.h,
// CopiedText.h) under the case's choices, what every front end must show: the
// summary, the result pane, "Alle Verfahren" and the copied results.
//
// The choices, "<input>.choices", a line each, every one optional:
//   method: heat-capacity       (the chosen method; relative when not given)
//   gibbs: 25                   (the ΔG‡ temperature as typed, in T's unit)
//   monte-carlo: 1000 7         (draws and seed)
#pragma once

#include <analysis/MeasurementDocument.h>

#include <string>
#include <string_view>

namespace conformance {

struct Choices {
    std::string method = "relative";
    std::string gibbs;
    analysis::MonteCarloChoice monteCarlo;
};

// Throws std::invalid_argument for a line it does not know.
Choices ReadChoices(std::string_view text);

// The decimal separator of the locale every runner reads the corpus under (de_DE).
inline constexpr char UsualDecimalSeparator = ',';

std::string DocumentAnswer(std::string_view bytes, const Choices& choices);

}  // namespace conformance
