// Any bytes as the fit's input, with "," or "." as the decimal separator (first
// byte). Checks, beyond "no crash": the reader either gives at least two points
// that a fit accepts, one per non-blank line but a header and the rows left out
// (a line of separators alone may count as blank),
// in seconds and mol/L with uncertainties that are 0 or finite and positive, or
// throws InputError alone, with a place inside the text; a short input read is
// fitted by every method, which gives finite values or an InputError, nothing
// else. The corpus holds headers with units, u(k), u(T), Im Fit and UTF-16.
#include <analysis/Fit.h>
#include <analysis/FitInput.h>
#include <analysis/InputError.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
    std::abort();
}

// Lines of the text: how many hold something beyond separators and quotes, and how
// many hold those alone (a row of empty cells, which the reader takes as blank);
// counted apart from the reader.
void CountLines(std::string_view text, int& lines, int& filled, int& emptyCells) {
    lines = filled = emptyCells = 0;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        ++lines;
        if (line.find_first_not_of(" \t\r;,\"") != std::string_view::npos)
            ++filled;
        else if (line.find_first_not_of(" \t\r") != std::string_view::npos)
            ++emptyCells;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

bool Finite(const analysis::FitResult& fit) {
    for (const analysis::Estimate& e : fit.parameters)
        if (!std::isfinite(e.value) || (e.se && !std::isfinite(*e.se))) return false;
    for (double r : fit.residuals)
        if (!std::isfinite(r)) return false;
    return std::isfinite(fit.dG.estimate.value) && std::isfinite(fit.r2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    int lines, filled, emptyCells;
    CountLines(text, lines, filled, emptyCells);

    analysis::Measurements measured;
    try {
        measured = analysis::ReadMeasurements(text, analysis::ReadOptions(separator));
    } catch (const analysis::InputError& error) {
        // UTF-16 has half as many bytes per line, so its places lie within.
        if (error.Line() < 0 || error.Line() > lines || error.Column() < 0) Fail("place outside the text", text);
        if (error.Detail().empty()) Fail("no message", text);
        return 0;
    }
    const std::vector<analysis::Point>& points = measured.points;
    const int expected = static_cast<int>(points.size()) + measured.leftOut;
    if (points.size() < 2) Fail("fewer than two points", text);
    const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    if (!utf16 && (expected < filled - 1 || expected > filled + emptyCells)) Fail("a line lost or added", text);
    for (const analysis::Point& point : points)
        if (!(point.k > 0) || !std::isfinite(point.k) || !(point.uK >= 0) || !std::isfinite(point.uK) ||
            !(point.uT >= 0) || !std::isfinite(point.uT))
            Fail("a point out of its ranges", text);

    if (points.size() > 32) return 0;  // the fit's cost grows with n; small ones find its faults
    for (analysis::Method method : analysis::AllMethods) {
        try {
            if (!Finite(analysis::Fit(points, method))) Fail("a fit that is not finite", text);
        } catch (const analysis::InputError&) {
        }
    }
    return 0;
}
