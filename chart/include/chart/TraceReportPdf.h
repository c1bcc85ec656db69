// The report of kinetic traces analysed, as a PDF: German, A4 portrait, its
// text selectable. ardelvik-cli traces --report writes it.
//
//   "Bericht der Messkurven", when and from what (the source's name), the
//   traces' count and model, the analysis' notes
//   per condition (traces/TraceList.h: ConditionTitle): its k with u(k) and
//   interval (ConditionSummary), the notes of scatter and outliers, the table
//   of its traces (the list's titles and rows) and each trace's small plot
//   with its fit and residuals (TracePlot.h), drawn as vectors
//   "Nicht angepasst": the traces without a fit, each with its message
//   "Eyring (zweistufig)": each method's ΔH‡ and ΔS‡ (or why it has none), and
//   with the global fit its values and its agreement with the two-step fit
//
// Everything that comes from the data (names, messages) is set as plain text.
// Needs a QApplication; works on the offscreen platform.
#pragma once

#include <analysis/OutputFile.h>
#include <traces/TraceAnalysis.h>

#include <QByteArray>
#include <QString>

#include <string>

namespace chart {

struct TraceReportContent {
    std::string source;  // the files' names, "Standardeingabe"
    traces::TraceAnalysis analysis;
    QString signalTitle = QStringLiteral("Signal");
    char decimalSeparator = ',';
};

QByteArray TraceReportPdf(const TraceReportContent& content);

}  // namespace chart
