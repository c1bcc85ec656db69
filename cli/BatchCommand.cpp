#include "BatchCommand.h"

#include "OrderedPipeline.h"
#include "PanelEntries.h"
#include "Streams.h"

#include <analysis/MeasurementText.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

namespace cli {
namespace {

std::string PanelChoices() {
    std::string text = "die Rechnung:";
    for (const calc::Panel& panel : calc::Panels) text += "\n" + PanelSummary(panel);
    return text;
}

std::string ColumnCountMessage(const calc::Panel& panel, std::size_t got) {
    std::string keys;
    for (const calc::PanelField& input : panel.inputs) keys += (keys.empty() ? "" : " ") + std::string(input.key);
    // No comma or semicolon: the message stands in a column of the output.
    return std::to_string(panel.inputs.size()) + " Spalten erwartet (" + keys + ") statt " + std::to_string(got);
}

// Lines of the input, each ended by "\n"; about this many bytes of them to a
// block, a few thousand rows, so that handing a block on costs little beside
// its compute.
struct Lines {
    std::string text;
};
constexpr std::size_t BlockBytes = 1 << 16;

bool ReadLines(LineReader& in, Lines& block) {
    block.text.clear();
    std::string_view line;
    while (block.text.size() < BlockBytes) {
        if (!in.Next(line)) return true;
        block.text.append(line).push_back('\n');
    }
    return false;
}

// The output rows of a block of lines; true when a row failed.
bool ComputeLines(const calc::Panel& panel, char decimalSeparator, char columnSeparator, std::string_view lines,
                  std::string& out) {
    std::vector<std::string_view> columns;
    RowFields fields;
    bool anyFailed = false;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end + 1);
        if (line.empty()) {
            out += '\n';
            continue;
        }
        analysis::SplitCells(line, decimalSeparator, columns);
        for (std::string_view column : columns) out.append(column).push_back(columnSeparator);
        if (columns.size() != panel.inputs.size()) {
            out += numtext::MessageWithPeriod(ColumnCountMessage(panel, columns.size()));
            anyFailed = true;
        } else {
            out += RowResult(panel, columns, fields, anyFailed);
        }
        out += '\n';
    }
    return anyFailed;
}

}  // namespace

BatchCommand::BatchCommand(CLI::App& program)
    : Command(program.add_subcommand("batch", "Eine Rechnung für jede Zeile einer Datei")) {
    parser_->add_option("DATEI", path_, "Eingabe, eine Zeile je Rechnung; - für die Standardeingabe")
        ->type_name("")
        ->capture_default_str();
    parser_->add_option("--panel", panel_, PanelChoices())
        ->type_name("N")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& text) {
                return text == "1" || text == "2" || text == "3" ? std::string()
                                                                  : numtext::Quoted(text) + " ist keine Rechnung (1, 2 oder 3)";
            },
            "", ""));
    parser_->add_flag("--csv", csv_, "Spalten durch ';' trennen (durch ',', wo das Dezimaltrennzeichen '.' ist)");
    AddThreadsOption(*parser_, threads_);
    parser_->footer(
        "\nJede Zeile hält die Eingaben der Rechnung in der Reihenfolge des Fensters,\n"
        "getrennt durch Tabulator oder ';' (oder ',', wo das Dezimaltrennzeichen '.' ist).\n"
        "Ausgegeben wird jede Zeile mit dem Ergebnis oder der Fehlermeldung in einer\n"
        "Spalte dazu; Rückgabewert 1, wenn eine Zeile fehlschlug.\n"
        "Beispiel: printf '80;-50;25\\n' | ardelvik-cli batch --panel 1");
}

int BatchCommand::Run() {
    const calc::Panel& panel = calc::Panels[panel_ - 1];
    const char decimalSeparator = numtext::DecimalSeparator();
    const char columnSeparator = analysis::WrittenCellSeparator(csv_, decimalSeparator);
    LineReader in(path_);
    Output out;
    const bool anyFailed = RunInOrder<Lines>(
        threads_, out, [&](Lines& block) { return ReadLines(in, block); },
        [&](const Lines& block, std::string& text) {
            return ComputeLines(panel, decimalSeparator, columnSeparator, block.text, text);
        });
    out.Flush();
    return anyFailed ? 1 : 0;
}

}  // namespace cli
