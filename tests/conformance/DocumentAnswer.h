// What the measurement document makes of a file of the conformance corpus, as
// the JSON each case's expected file holds (tests/conformance/README.md):
//   {"usual": ",", "decimalSeparator": ".", "units": {"T": "K", "k": "1/s"},
//    "notes": […], "rows": [["313.0", "4.3E-04", "", "", true], …],
//    "bad": [{"line": 4, "column": 2, "message": "'x' ist kein …"}],
//    "fitted": 3, "leftOut": 1, "fit": {"method": "relative", "dH": 90.1…, "dS": …},
//    "texts": {"summary": "Konstanten ardelvik: …", "sections": "Verfahren\n…"}}
// or, for a file the reading refuses, {"usual": ",", "error": "Zeile 1, Spalte 1: …"}.
// Numbers are the shortest texts that read back as the same double.
#pragma once

#include <string>
#include <string_view>

namespace conformance {

// The decimal separator of the locale every runner reads the corpus under (de_DE).
inline constexpr char UsualDecimalSeparator = ',';

std::string DocumentAnswer(std::string_view bytes);

}  // namespace conformance
