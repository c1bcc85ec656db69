// Numbers inside the library's messages, with the decimal separator the
// program reads and writes (numtext::DecimalSeparator()).
#pragma once

#include <analysis/DoubleText.h>
#include <analysis/FitText.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <string>

namespace barrier {

// Up to 10 significant digits: "25", "0,891", "1e-05".
inline std::string Shown(double value) { return analysis::ShortText(value, numtext::DecimalSeparator()); }

// `digits` significant digits: (7.4217e9, 4) → "7,422e+09".
inline std::string ShownDigits(double value, int digits) {
    std::string text = analysis::GeneralText(value, digits);
    std::replace(text.begin(), text.end(), '.', numtext::DecimalSeparator());
    return text;
}

}  // namespace barrier
