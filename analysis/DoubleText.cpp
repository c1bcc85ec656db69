#include <analysis/DoubleText.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace analysis {
namespace {

std::string Printed(const char* format, int precision, double value) {
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// The fewest significant digits that read back as `value`: printf rounds
// correctly, so the first precision that round-trips is the nearest shortest.
std::string ShortestScientific(double value) {
    for (int digits = 1; digits < 17; ++digits) {
        std::string text = Printed("%.*e", digits - 1, value);
        if (std::strtod(text.c_str(), nullptr) == value) return text;
    }
    return Printed("%.*e", 16, value);
}

#if defined(__cpp_lib_to_chars)
template <typename... Format>
std::string Written(double value, Format... format) {
    // Room for the 1074 places a double's exact fixed text may need.
    std::vector<char> text(1500 + 350);
    return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format...).ptr);
}
#endif

}  // namespace

namespace printed {

std::string ShortestText(double value) {
    if (!std::isfinite(value)) return Printed("%.*g", 1, value);
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const std::string scientific = ShortestScientific(value);
    const std::size_t mark = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < mark; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + mark + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed = negative ? "-" : "";
    if (exponent >= count - 1) {
        // An integer in fixed form is written exactly, not padded with zeros:
        // the same length, so the choice of form is unchanged.
        fixed = Printed("%.*f", 0, value);
    } else if (exponent >= 0) {
        fixed += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                 digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string GeneralText(double value, int significant) { return Printed("%.*g", significant, value); }
std::string FixedText(double value, int decimals) { return Printed("%.*f", decimals, value); }

}  // namespace printed

#if defined(__cpp_lib_to_chars)
std::string ShortestText(double value) { return Written(value); }
std::string GeneralText(double value, int significant) { return Written(value, std::chars_format::general, significant); }
std::string FixedText(double value, int decimals) { return Written(value, std::chars_format::fixed, decimals); }
#else
std::string ShortestText(double value) { return printed::ShortestText(value); }
std::string GeneralText(double value, int significant) { return printed::GeneralText(value, significant); }
std::string FixedText(double value, int decimals) { return printed::FixedText(value, decimals); }
#endif

}  // namespace analysis
