#include "FitRun.h"

#include "Columns.h"
#include "FitReport.h"
#include "PlotFile.h"
#include "Streams.h"

#include <analysis/FitInput.h>
#include <analysis/InputError.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <vector>

namespace cli {
namespace {

std::vector<analysis::Point> ReadPointsOf(const std::string& path, char decimalSeparator) {
    const std::string text = ReadText(path);
    try {
        return analysis::ReadPoints(text, decimalSeparator);
    } catch (const analysis::InputError& error) {
        throw numtext::Exception((path == "-" ? "Standardeingabe" : path) + ": " + error.Message());
    }
}

// The methods side by side; the first that admits no fit ends the command.
std::vector<analysis::FitResult> EveryComparedFit(const std::vector<analysis::Point>& points,
                                                  const analysis::FitOptions& options) {
    std::vector<analysis::FitResult> fits;
    for (analysis::MethodFit& fit : analysis::FitEach(points, analysis::ComparedMethods, options)) {
        if (!fit.result) throw numtext::Exception(fit.failure);
        fits.push_back(std::move(*fit.result));
    }
    return fits;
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

    const std::vector<analysis::Point> points = ReadPointsOf(request.path, decimalSeparator);
    const std::vector<analysis::FitResult> fits = request.method
                                                       ? std::vector{analysis::Fit(points, *request.method, options)}
                                                       : EveryComparedFit(points, options);
    Output out;
    switch (request.format) {
    case FitFormat::Text: out << FitAsText(points, fits, decimalSeparator); break;
    case FitFormat::Columns:
        out << FitAsColumns(fits, decimalSeparator, OutputColumnSeparator(request.csv, decimalSeparator));
        break;
    case FitFormat::Json: out << FitAsJson(fits); break;
    }
    out.Flush();

    if (!request.plot.empty()) {
        const analysis::Method plotted = request.method.value_or(analysis::Method::Eyring);
        WriteEyringPlot(points, *std::find_if(fits.begin(), fits.end(), [plotted](const auto& fit) {
            return fit.method == plotted;
        }), request.plot, decimalSeparator);
    }
    return 0;
}

}  // namespace cli
