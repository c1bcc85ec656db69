#include "TracesCommand.h"

#include "Streams.h"
#include <traces/TraceText.h>
#include "UsageError.h"

#include <analysis/MeasurementText.h>
#include <analysis/OutputFile.h>
#include <analysis/OutputNames.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <traces/TraceAnalysis.h>
#include <traces/TraceTable.h>

#include <cmath>
#include <iostream>

namespace cli {
namespace {

std::string ModelNames() { return std::string(traces::KnownModels()); }

// An option's number, read as a field is.
std::optional<double> NumberOption(const std::string& option, const std::string& text, char separator) {
    if (text.empty()) return std::nullopt;
    try {
        const double value = numtext::ParseAndRound(text, separator);
        if (std::isfinite(value)) return value;
    } catch (const numtext::EConvertError& error) {
        throw UsageError(option + ": " + error.Message());
    } catch (const numtext::EOverflow&) {
    }
    throw UsageError(option + ": '" + text + "' liegt außerhalb des Zahlenbereichs");
}

// The files asked for, checked before anything is read, as fit's.
void CheckFiles(const TracesFiles& files) {
    const auto check = [&files](const std::string& option, const std::string& path, bool report) {
        try {
            analysis::CheckOutputTarget(path, {.inputs = files.inputs, .standardOutput = report});
        } catch (const analysis::OutputError& refused) {
            throw numtext::Exception(option + ": " + refused.Message());
        }
    };
    if (!files.plot.empty()) {
        if (!analysis::PlotFormatOf(files.plot)) throw UsageError("--plot: " + analysis::UnknownPlotFormat(files.plot));
        check("--plot", files.plot, false);
    }
    if (!files.report.empty()) {
        if (!analysis::IsStandardOutput(files.report) && !analysis::HasReportEnding(files.report))
            throw UsageError(analysis::ReportEndingMissing("--report", files.report));
        check("--report", files.report, true);
    }
}

std::string SourceOf(const std::vector<std::string>& paths) {
    std::string source;
    for (const std::string& path : paths) source += (source.empty() ? "" : ", ") + (path == "-" ? "Standardeingabe" : path);
    return source;
}

}  // namespace

TracesCommand::TracesCommand(CLI::App& program, TracesFileWriter writeFiles)
    : Command(program.add_subcommand("traces", "k aus Messkurven (Signal gegen Zeit) und daraus ΔH‡ und ΔS‡")),
      writeFiles_(writeFiles) {
    parser_->add_option("DATEI", paths_,
                        "Tabellen der Kurven: lang (t, Signal, T, dazu Kurve, [S]) oder breit (t und je Kurve eine "
                        "Spalte wie '25 °C'); - für die Standardeingabe")
        ->type_name("")
        ->required();
    parser_->add_option("--model", model_, "Modell je Kurve: " + ModelNames())->type_name("NAME")->capture_default_str();
    parser_->add_option("--time-unit", timeUnit_,
                        "Einheit der Zeit, wo die Kopfzeile keine nennt: " + std::string(traces::KnownTimeUnits) +
                            " (sonst s, was die Ausgabe sagt)")
        ->type_name("EINHEIT");
    parser_->add_option("--dead-time", deadTime_, "Totzeit in s: frühere Punkte bleiben aus der Anpassung")->type_name("T");
    parser_->add_option("--fraction", fraction_, "initial-rate: der erste Teil jeder Kurve, über 0 bis 1 (sonst 0,1)")
        ->type_name("F");
    parser_->add_option("--y-inf", yInfinity_, "exp1, second-order: Endwert y∞ vorgegeben statt angepasst")->type_name("Y");
    parser_->add_option("--y0", yStart_, "exp1, second-order: Anfangswert y₀ bei t = 0 vorgegeben")->type_name("Y");
    parser_->add_flag("--global", global_, "auch alle Kurven zugleich mit k(T) aus der Eyring-Gleichung anpassen (exp1)");
    parser_->add_flag("--heat-capacity", heatCapacity_, "global auch ΔCp‡ anpassen");
    parser_->add_option("--constants", constants_, "Konstanten: ardelvik, codata2018")->type_name("NAME")->capture_default_str();
    parser_->add_option("--format", format_, "Ausgabe: text, tsv oder json")->type_name("FORMAT")->capture_default_str();
    parser_->add_flag("--csv", csv_, "tsv mit Spalten durch ';' (durch ',', wo das Dezimaltrennzeichen '.' ist)");
    parser_->add_option("--plot", plot_, "jede Kurve mit Anpassung und Residuen als Bild (.png oder .svg)")->type_name("DATEI");
    parser_->add_option("--report", report_,
                        "Bericht als PDF (A4): je Bedingung k und die Kurven mit ihren Anpassungen, dazu Eyring; "
                        "der Name endet auf .pdf, - schreibt ihn statt der Ergebnisse auf die Standardausgabe")
        ->type_name("DATEI");
    parser_->footer(
        "\nKopfzeilen etwa 't in ms;Absorbanz;T in °C;Lauf' oder 't/s;25 °C;35 °C, 2 mM'.\n"
        "Beispiel: ardelvik-cli traces --global lauf1.csv lauf2.csv");
}

int TracesCommand::Run() {
    const char separator = numtext::DecimalSeparator();
    const auto model = traces::ModelByName(model_);
    if (!model) throw UsageError("--model: '" + model_ + "' gibt es nicht; möglich: " + ModelNames());
    if (!timeUnit_.empty() && !traces::TimeUnitFactor(timeUnit_))
        throw UsageError("--time-unit: '" + timeUnit_ + "' kennt das Programm nicht; möglich: " +
                         std::string(traces::KnownTimeUnits));
    const analysis::Constants* constants = analysis::ConstantsByName(constants_);
    if (!constants) throw UsageError("--constants: '" + constants_ + "' gibt es nicht; möglich: ardelvik, codata2018");
    if (format_ != "text" && format_ != "tsv" && format_ != "json")
        throw UsageError("--format: '" + format_ + "' gibt es nicht; möglich: text, tsv, json");
    if (csv_ && format_ == "json") throw UsageError("--csv gibt Spalten aus, nicht json");
    if (heatCapacity_ && !global_) throw UsageError("--heat-capacity gilt für --global");
    const TracesFiles asked{.inputs = paths_, .source = SourceOf(paths_), .plot = plot_, .report = report_};
    CheckFiles(asked);

    traces::AnalysisOptions options;
    options.trace.model = *model;
    options.trace.deadTime = NumberOption("--dead-time", deadTime_, separator).value_or(0);
    options.trace.initialFraction = NumberOption("--fraction", fraction_, separator).value_or(0.1);
    options.trace.yInfinity = NumberOption("--y-inf", yInfinity_, separator);
    options.trace.yStart = NumberOption("--y0", yStart_, separator);
    options.global = global_;
    options.globalOptions.heatCapacity = heatCapacity_;
    options.eyring.constants = *constants;
    options.eyring.decimalSeparator = separator;

    std::vector<traces::TraceFile> files;
    for (const std::string& path : paths_) files.push_back({path == "-" ? "Standardeingabe" : path, ReadText(path)});
    traces::TraceReadOptions read{.decimalSeparator = separator};
    if (!timeUnit_.empty()) read.timeUnit = timeUnit_;
    const traces::TraceTable table = traces::ReadTraceFiles(files, read);
    const traces::TraceAnalysis analysis = traces::AnalyseTraces(table.traces, options);

    // A report on standard output takes the results' place there.
    if (!analysis::IsStandardOutput(report_)) {
        Output out;
        if (format_ == "json") out << TracesAsJson(table, analysis, *constants);
        else if (format_ == "tsv" || csv_)
            out << TracesAsColumns(analysis, separator, analysis::WrittenCellSeparator(csv_, separator));
        else out << TracesAsText(table, analysis, *constants, separator);
        out.Flush();
    }
    if (writeFiles_ && NeedsCharts()) writeFiles_(asked, table, analysis);

    bool everyFitted = true;
    for (const traces::TraceResult& result : analysis.results) {
        if (result.fit) continue;
        std::cerr << numtext::MessageWithPeriod(result.failure) << '\n';
        everyFitted = false;
    }
    if (!analysis.globalFailure.empty()) {
        std::cerr << numtext::MessageWithPeriod(analysis.globalFailure) << '\n';
        everyFitted = false;
    }
    return everyFitted ? 0 : 1;
}

}  // namespace cli
