#include "FitRun.h"

#include "FitReport.h"
#include "PlotFile.h"
#include "Streams.h"

#include <analysis/FitInput.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementText.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <vector>

namespace cli {
namespace {

// A text whose numbers plainly use the other separator fails on them; the
// message then says how to read it.
std::string SeparatorHint(const std::string& text, char decimalSeparator) {
    const std::optional<char> used = analysis::DecimalSeparatorOf(analysis::Utf8Text(text));
    if (!used || *used == decimalSeparator) return "";
    const std::string mark(1, *used);
    return "; die Zahlen der Datei haben '" + mark + "' als Dezimaltrennzeichen: dafür --decimal-separator " + mark +
           " angeben";
}

analysis::Measurements ReadMeasurementsOf(const FitRequest& request, char decimalSeparator) {
    const std::string text = ReadText(request.path);
    const std::string source = request.path == "-" ? "Standardeingabe" : request.path;
    try {
        return analysis::ReadMeasurements(
            text, analysis::ReadOptions(decimalSeparator, request.temperatureUnit, request.rateUnit));
    } catch (const analysis::InputError& error) {
        std::string hint;
        try {
            hint = SeparatorHint(text, decimalSeparator);
        } catch (const analysis::InputError&) {  // not even its encoding is readable
        }
        throw numtext::Exception(source + ": " + error.Message() + hint);
    }
}

}  // namespace

int RunFit(const FitRequest& request) {
    const char decimalSeparator = numtext::DecimalSeparator();
    analysis::FitOptions options{.constants = *request.constants};
    if (request.at) {
        const analysis::CellValue at = analysis::ReadTemperature(*request.at, decimalSeparator);
        if (!at.value) throw numtext::Exception("--at: " + at.error);
        options.gibbsCelsius = at.value;
    }

    const analysis::Measurements measured = ReadMeasurementsOf(request, decimalSeparator);
    const std::vector<analysis::FitResult> fits =
        request.method ? std::vector{analysis::Fit(measured.points, *request.method, options)}
                       : analysis::FitAll(measured.points, options);
    Output out;
    switch (request.format) {
    case FitFormat::Text: out << FitAsText(measured, fits, decimalSeparator); break;
    case FitFormat::Columns:
        out << FitAsColumns(measured, fits, decimalSeparator,
                            analysis::WrittenCellSeparator(request.csv, decimalSeparator));
        break;
    case FitFormat::Json: out << FitAsJson(measured, fits); break;
    }
    out.Flush();

    if (!request.plot.empty()) {
        const analysis::Method plotted = request.method.value_or(analysis::Method::Eyring);
        WriteEyringPlot(measured.points, *std::find_if(fits.begin(), fits.end(), [plotted](const auto& fit) {
            return fit.method == plotted;
        }), request.plot, decimalSeparator);
    }
    return 0;
}

}  // namespace cli
