#include "FitFiles.h"

#include "ChartsApplication.h"

#include <analysis/FitReport.h>

#include <chart/EyringPlot.h>
#include <chart/EyringPlotOfFit.h>
#include <chart/FitReportPdf.h>
#include <chart/FitText.h>
#include <chart/WrittenFile.h>

#include <analysis/OutputNames.h>
#include <analysis/SummaryText.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <algorithm>

namespace cli {
namespace {

// Every row read that can be drawn: those in the fit as fitted, those left out
// whose T and k read as numbers, hollow.
std::vector<chart::EyringPoint> DrawnPoints(const analysis::Measurements& measured, char decimalSeparator) {
    std::vector<chart::EyringPoint> drawn;
    auto fitted = measured.points.begin();
    for (const analysis::RowCells& row : measured.rows) {
        if (row.inFit) {
            drawn.push_back({.celsius = fitted->celsius, .k = fitted->k});
            ++fitted;
            continue;
        }
        const analysis::CellValue T = analysis::ReadTemperature(row.temperature, decimalSeparator, measured.temperatureUnit);
        const analysis::CellValue k = analysis::ReadRate(row.rate, decimalSeparator, measured.rateUnit);
        if (T.value && k.value) drawn.push_back({.celsius = *T.value, .k = *k.value, .excluded = true});
    }
    return drawn;
}

std::string SourceName(const std::string& path) { return path == "-" ? "Standardeingabe" : path; }


}  // namespace

void WriteFitFiles(const FitRequest& request, const FitOutcome& outcome) {
    const char decimalSeparator = numtext::DecimalSeparator();
    const ChartsApplication application(decimalSeparator);

    const analysis::Method shown = ShownMethod(request);
    const analysis::MethodFit& fit = *std::find_if(outcome.fits.begin(), outcome.fits.end(),
                                                   [shown](const analysis::MethodFit& each) { return each.method == shown; });
    const analysis::FitResult* result = fit.result ? &*fit.result : nullptr;
    chart::EyringPlotData plot =
        chart::EyringPlotOf(DrawnPoints(outcome.measured, decimalSeparator), result, decimalSeparator);
    plot.rateUnit = chart::Utf8Text(analysis::FittedRateUnitName(outcome.measured.rateUnit.order));
    // The paths as the command line gave them, bytes that need not be UTF-8; their names checked before.
    if (!request.plot.empty())
        chart::WriteFileBytes(request.plot, chart::EyringPlotImage(plot, *analysis::PlotFormatOf(request.plot)),
                              FileRules(request, false));
    if (request.report.empty()) return;
    if (!result) throw numtext::Exception("Kein Bericht: " + analysis::FailureLine(fit));
    const analysis::Measurements& measured = outcome.measured;
    const QByteArray report = chart::FitReportPdf({.source = SourceName(request.path),
                                                   .rows = measured.rows,
                                                   .temperatureUnit = measured.temperatureUnit,
                                                   .rateUnit = measured.rateUnit,
                                                   .relativeRateUncertainty = measured.relativeRateUncertainty,
                                                   .fit = *result,
                                                   .plot = plot,
                                                   .decimalSeparator = decimalSeparator});
    chart::WriteFileBytes(request.report, report, FileRules(request, true));
}

}  // namespace cli
