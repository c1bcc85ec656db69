#include "FitRun.h"

#include <analysis/FitReport.h>
#include "Streams.h"

#include <analysis/FitInput.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementText.h>
#include <analysis/SummaryText.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <iostream>
#include <span>

namespace cli {
namespace {

// A text whose numbers plainly use the other separator fails on them; the
// message then says how to read it.
std::string SeparatorHint(const std::string& text, char decimalSeparator) {
    const std::optional<char> used = analysis::DecimalSeparatorOf(analysis::Utf8Text(text));
    if (!used || *used == decimalSeparator) return "";
    const std::string mark(1, *used);
    return "; die Zahlen der Datei haben '" + mark + "' als Dezimaltrennzeichen: dafür --decimal-separator " + mark +
           " angeben oder weglassen";
}

// The reading's notes (a separator the numbers switched, the units a file
// without a header is taken in) go to standard error, beside every format.
analysis::Measurements ReadMeasurementsOf(const FitRequest& request, char decimalSeparator) {
    const std::string text = ReadText(request.path);
    const std::string source = request.path == "-" ? "Standardeingabe" : request.path;
    analysis::ReadingChoices choices{.usualDecimalSeparator = decimalSeparator,
                                     .temperatureUnit = request.temperatureUnit,
                                     .rateUnit = request.rateUnit};
    if (request.decimalSeparatorChosen) choices.decimalSeparator = decimalSeparator;
    try {
        analysis::Measurements measured = analysis::ReadMeasurementsAsWritten(text, choices);
        for (const std::string& note : measured.notes)
            std::cerr << source << ": " << numtext::MessageWithPeriod(note) << '\n';
        return measured;
    } catch (const analysis::InputError& error) {
        std::string hint;
        try {
            if (request.decimalSeparatorChosen) hint = SeparatorHint(text, decimalSeparator);
        } catch (const analysis::InputError&) {  // not even its encoding is readable
        }
        throw numtext::Exception(source + ": " + error.Message() + hint);
    }
}

std::string ResultsText(const FitRequest& request, const FitOutcome& outcome, char decimalSeparator) {
    const analysis::Measurements& measured = outcome.measured;
    const analysis::Constants& constants = *request.constants;
    switch (request.format) {
    case FitFormat::Text:
        return analysis::FitSummaryText(measured.points, static_cast<std::size_t>(measured.leftOut),
                                        {measured.temperatureUnit, measured.rateUnit, measured.relativeRateUncertainty},
                                        outcome.fits, constants, decimalSeparator);
    case FitFormat::Columns:
        return FitAsColumns(measured, outcome.fits, constants, decimalSeparator,
                            analysis::WrittenCellSeparator(request.csv, decimalSeparator));
    case FitFormat::Json: return FitAsJson(measured, outcome.fits, constants);
    }
    return {};
}

}  // namespace

int RunFit(const FitRequest& request, FitFileWriter writeFiles) {
    const char decimalSeparator = numtext::DecimalSeparator();
    analysis::FitOptions options{.constants = *request.constants, .decimalSeparator = decimalSeparator};
    if (request.at) {
        const analysis::CellValue at = analysis::ReadTemperature(*request.at, decimalSeparator);
        if (!at.value) throw numtext::Exception("--at: " + at.error);
        options.gibbsCelsius = at.value;
    }
    if (request.referenceCelsius) {
        const analysis::CellValue T0 = analysis::ReadTemperature(*request.referenceCelsius, decimalSeparator);
        if (!T0.value) throw numtext::Exception("--T0: " + T0.error);
        options.referenceCelsius = T0.value;
    }
    options.monteCarloSamples = request.monteCarloSamples;
    options.monteCarloSeed = request.seed;

    FitOutcome outcome{.measured = ReadMeasurementsOf(request, decimalSeparator), .fits = {}};
    // Said once, not as every method's failure.
    if (options.monteCarloSamples > 0 && !outcome.measured.rateUncertainties)
        throw numtext::Exception("--monte-carlo: " + std::string(analysis::MonteCarloNeedsUncertainties));
    const analysis::Method asked[] = {ShownMethod(request)};
    outcome.fits = analysis::FitEach(outcome.measured.points,
                                     request.method ? std::span<const analysis::Method>(asked)
                                                    : std::span<const analysis::Method>(analysis::ComparedMethods),
                                     options);
    // A report on standard output takes the results' place there.
    if (!ReportIsStandardOutput(request)) {
        Output out;
        out << ResultsText(request, outcome, decimalSeparator);
        out.Flush();
    }

    if (writeFiles) writeFiles(request, outcome);
    bool everyFitted = true;
    for (const analysis::MethodFit& fit : outcome.fits) {
        if (fit.result) continue;
        std::cerr << numtext::MessageWithPeriod(analysis::FailureLine(fit)) << '\n';
        everyFitted = false;
    }
    return everyFitted ? 0 : 1;
}

}  // namespace cli
