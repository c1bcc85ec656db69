// The panels' compute cases, in a locale whose decimal separator is ",": the
// input texts in reading order, and the result field's text afterwards or the
// fault's class name and message. Shared by the core's panel tests and the
// command-line program's, which must agree with the window on every row.
#pragma once

#include <string>
#include <vector>

struct PanelCase {
    int panel;                        // 1, 2, 3
    std::vector<std::string> inputs;  // in reading order
    std::string result;               // "1,466E-04", or "EOverflow: Gleitkommaüberlauf"

    bool Fails() const { return result.find(':') != std::string::npos; }
};

inline const std::vector<PanelCase>& PanelCases() {
    static const std::string notANumber = "' ist kein gültiger Gleitkommawert";
    static const std::vector<PanelCase> cases = {
        {1, {"80", "-50", "25"}, "1,466E-04"},
        {1, {"80", "-50", "35"}, "4,318E-04"},
        {1, {"0", "0", "25"}, "6,212E+12"},
        {1, {"100", "0", "100"}, "7,809E-02"},
        {1, {"0", "0", "-273,15"}, "4,737E-04"},
        {1, {"0", "0", "-300"}, "-5,595E+11"},
        {1, {"2000", "0", "25"}, "0,000E+00"},
        {1, {"-1686", "0", "25"}, "1,478E+308"},
        {1, {"-1687", "0", "25"}, "EOverflow: Gleitkommaüberlauf"},
        {1, {"1e-400", "0", "25"}, "6,212E+12"},
        {1, {"1e400", "abc", "25"}, "EOverflow: Gleitkommaüberlauf"},
        {1, {"abc", "xyz", "25"}, "EConvertError: 'abc" + notANumber},
        {1, {"", "", ""}, "EConvertError: '" + notANumber},
        {1, {"80", "-50", "1.5"}, "EConvertError: '1.5" + notANumber},
        {1, {"80", "1e4933", "1e400"}, "EConvertError: '1e4933" + notANumber},
        {2, {"1,466E-4", "25", "-50", "35"}, "4,318E-04"},
        {2, {"0", "25", "-50", "35"}, "EZeroDivide: Gleitkommadivision durch Null"},
        {2, {"0", "25", "-50", "-300"}, "EInvalidOp: Ungültige Gleitkommaoperation"},
        {2, {"1,466E-4", "25", "-50", "25"}, "1,466E-04"},
        {2, {"1,466E-4", "25", "-50", " x"}, "EConvertError: ' x" + notANumber},
        {3, {"1,466E-4", "25", "80", "35"}, "4,318E-04"},
        {3, {"0", "25", "80", "35"}, "EZeroDivide: Gleitkommadivision durch Null"},
        {3, {"-1", "25", "80", "35"}, "EInvalidOp: Ungültige Gleitkommaoperation"},
        {3, {"1,466E-4", "25", "80", "25"}, "1,466E-04"},
    };
    return cases;
}
