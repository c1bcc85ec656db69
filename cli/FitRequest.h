// What `fit` is asked to do, as its options say (FitCommand.h), and what it has
// computed for the files it writes.
#pragma once

#include <analysis/Fit.h>
#include <analysis/FitInput.h>
#include <analysis/Units.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class FitFormat { Text, Columns, Json };

struct FitRequest {
    std::string path;                       // "-": standard input
    bool decimalSeparatorChosen = false;    // --decimal-separator given: the numbers are read with it, not as they say
    std::optional<analysis::Method> method;  // empty: all
    std::optional<std::string> at;           // the --at text, read as a field
    std::optional<std::string> referenceCelsius;  // the --T0 text, likewise
    int monteCarloSamples;                   // 0: none
    std::uint64_t seed;
    std::optional<analysis::TemperatureUnit> temperatureUnit;  // --T-unit
    std::optional<analysis::RateUnit> rateUnit;                // --k-unit
    const analysis::Constants* constants;
    FitFormat format;
    bool csv;          // the columns separated for spreadsheets (analysis/MeasurementText.h)
    std::string plot;    // "": no plot
    std::string report;  // "": no PDF report
};

// What a fit has computed: the measurements read and each method's fit, in the
// order asked (one method, or analysis::ComparedMethods).
struct FitOutcome {
    analysis::Measurements measured;
    std::vector<analysis::MethodFit> fits;
};

// The method --plot and --report show: the one asked for, eyring for all (the
// first compared, and the window's first).
inline analysis::Method ShownMethod(const FitRequest& request) {
    return request.method.value_or(analysis::Method::Eyring);
}

// Writes the files a request asks for besides the output (--plot, --report),
// which need Qt; null in ardelvik-cli, which then hands such a fit over to
// ardelvik-cli-charts (ChartsHandover.h). Throws numtext::Exception.
using FitFileWriter = void (*)(const FitRequest& request, const FitOutcome& outcome);

}  // namespace cli
