#include "TracesFiles.h"

#include "ChartsApplication.h"

#include <chart/FitText.h>
#include <chart/TracePlot.h>
#include <chart/TraceReportPdf.h>
#include <chart/WrittenFile.h>

#include <analysis/OutputNames.h>
#include <numtext/NumberText.h>
#include <traces/TraceList.h>

namespace cli {

void WriteTracesFiles(const TracesFiles& files, const traces::TraceTable& table, const traces::TraceAnalysis& analysis) {
    const char decimalSeparator = numtext::DecimalSeparator();
    const ChartsApplication application(decimalSeparator);
    const QString signal = chart::Utf8Text(traces::SignalTitle(table));
    // The paths as the command line gave them, bytes that need not be UTF-8; their names checked before.
    if (!files.plot.empty())
        chart::WriteFileBytes(files.plot,
                              chart::TracePlotsImage(chart::TracePlotsOf(analysis, signal, decimalSeparator),
                                                     *analysis::PlotFormatOf(files.plot)),
                              {.inputs = files.inputs});
    if (!files.report.empty())
        chart::WriteFileBytes(files.report,
                              chart::TraceReportPdf({.source = files.source,
                                                     .analysis = analysis,
                                                     .signalTitle = signal,
                                                     .decimalSeparator = decimalSeparator}),
                              {.inputs = files.inputs, .standardOutput = true});
}

}  // namespace cli
