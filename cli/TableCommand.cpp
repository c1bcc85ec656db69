#include "TableCommand.h"

#include "OrderedPipeline.h"
#include "Streams.h"
#include "UsageError.h"

#include <analysis/MeasurementText.h>
#include <analysis/TemperatureRange.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <optional>

namespace cli {
namespace {

bool IsRange(std::string_view text) { return text.find(':') != std::string_view::npos; }

// Rows first..end of the range, a few thousand to a block.
struct Rows {
    std::size_t first = 0, end = 0;
};
constexpr std::size_t RowsPerBlock = 4096;

std::string ColumnTitle(const calc::PanelField& field) {
    return std::string(field.key) + " (" + std::string(field.unit) + ")";
}

}  // namespace

TableCommand::TableCommand(CLI::App& program)
    : Command(program.add_subcommand("table", "k über einen Temperaturbereich, eine Zeile je Temperatur")),
      entries_(*parser_) {
    parser_->add_flag("--csv", csv_, "Spalten durch ';' trennen (durch ',', wo das Dezimaltrennzeichen '.' ist)");
    AddThreadsOption(*parser_, threads_);
    parser_->footer(
        "\nDie Eingaben wie bei rate; eine Temperatur als Bereich Anfang:Ende:Schritt in °C.\n"
        "Beispiel: ardelvik-cli table --dH 80 --dS -50 --T 0:100:10");
}

int TableCommand::Run() {
    const calc::Panel& panel = entries_.ChosenPanel();
    std::vector<std::string_view> texts;
    std::optional<std::size_t> rangeInput;
    for (std::size_t i = 0; i < panel.inputs.size(); ++i) {
        texts.push_back(entries_.Text(panel.inputs[i].key));
        if (!IsRange(texts[i])) continue;
        const std::string option = "--" + std::string(panel.inputs[i].key);
        if (panel.inputs[i].quantity != calc::Quantity::Temperature)
            throw UsageError(option + " ist keine Temperatur: nur eine Temperatur kann ein Bereich sein");
        if (rangeInput)
            throw UsageError("Nur eine Temperatur kann ein Bereich sein, nicht --" +
                             std::string(panel.inputs[*rangeInput].key) + " und " + option);
        rangeInput = i;
    }
    if (!rangeInput) throw UsageError("Eine Temperatur fehlt als Bereich Anfang:Ende:Schritt, etwa 0:100:10");

    // The entries once, in reading order: a bad one is one failure, not one per row.
    std::optional<analysis::TemperatureRange> range;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == *rangeInput)
            range = analysis::ParseRange(texts[i], numtext::DecimalSeparator());
        else
            numtext::ParseAndRound(texts[i]);
    }

    const char separator = analysis::WrittenCellSeparator(csv_, numtext::DecimalSeparator());
    Output out;
    out << ColumnTitle(panel.inputs[*rangeInput]) << separator << ColumnTitle(panel.result) << '\n';
    std::size_t nextRow = 0;
    const bool anyFailed = RunInOrder<Rows>(
        threads_, out,
        [&](Rows& block) {
            block = {nextRow, std::min(nextRow + RowsPerBlock, range->Count())};
            nextRow = block.end;
            return nextRow == range->Count();
        },
        [&](const Rows& block, std::string& text) {
            std::vector<std::string_view> rowTexts = texts;
            RowFields fields;
            bool rowFailed = false;
            for (std::size_t row = block.first; row < block.end; ++row) {
                const std::string temperature = range->CelsiusText(row);
                rowTexts[*rangeInput] = temperature;
                text.append(temperature).append(1, separator).append(RowResult(panel, rowTexts, fields, rowFailed)) += '\n';
            }
            return rowFailed;
        });
    out.Flush();
    return anyFailed ? 1 : 0;
}

}  // namespace cli
