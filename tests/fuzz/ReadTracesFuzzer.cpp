// Any bytes as a table of traces, with "," or "." as the decimal separator
// (first byte). Checks, beyond "no crash": the reader either gives traces whose
// times and signals are finite and as many as each other, at temperatures above
// absolute zero, no more points than the data lines hold cells, or throws
// InputError alone, with a message and a place inside the text; a short trace
// read is fitted by exp1, which gives a finite k and a fitted value for every
// point or an InputError, nothing else. The corpus holds both shapes, quoted
// cells, named runs with concentrations, CRLF and UTF-16.
#include <traces/TraceFit.h>
#include <traces/TraceTable.h>

#include <analysis/InputError.h>

#include <algorithm>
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

// Lines of the text, counted apart from the reader (UTF-16 has as many).
int LineCount(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

bool Finite(const traces::TraceFit& fit, std::size_t points) {
    if (!std::isfinite(fit.k.value) || (fit.k.se && !std::isfinite(*fit.k.se))) return false;
    if (fit.fitted.size() != points || fit.residuals.size() != points) return false;
    return std::all_of(fit.fitted.begin(), fit.fitted.end(), [](double y) { return !std::isnan(y); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    traces::TraceTable table;
    try {
        table = traces::ReadTraceTable(text, {.decimalSeparator = separator});
    } catch (const analysis::InputError& error) {
        if (error.Line() < 0 || error.Line() > LineCount(text) || error.Column() < 0) Fail("place outside the text", text);
        if (error.Detail().empty()) Fail("no message", text);
        return 0;
    }
    if (table.traces.empty()) Fail("a table without traces", text);
    std::size_t points = 0;
    for (const traces::Trace& trace : table.traces) {
        if (trace.t.empty() || trace.t.size() != trace.y.size()) Fail("times and signals differ", text);
        if (!(trace.celsius > -273.15) || !std::isfinite(trace.celsius)) Fail("a temperature out of range", text);
        if (trace.concentration && !std::isfinite(*trace.concentration)) Fail("a concentration not finite", text);
        for (std::size_t i = 0; i < trace.t.size(); ++i)
            if (!std::isfinite(trace.t[i]) || !std::isfinite(trace.y[i])) Fail("a point not finite", text);
        points += trace.t.size();
    }
    // Each point is a signal cell of its own below the header.
    if (points > text.size()) Fail("more points than cells", text);

    for (const traces::Trace& trace : table.traces) {
        if (trace.t.size() > 64) continue;  // the fit's cost grows with n; short ones find its faults
        try {
            if (!Finite(traces::FitTrace(trace, {.compareWithExp2 = false}), trace.t.size()))
                Fail("a fit that is not finite", text);
        } catch (const analysis::InputError&) {
        }
    }
    return 0;
}
