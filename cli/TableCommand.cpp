#include "TableCommand.h"

#include "Streams.h"
#include "UsageError.h"

#include <analysis/MeasurementText.h>
#include <analysis/Table.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <optional>

namespace cli {
namespace {

bool IsRange(std::string_view text) { return text.find(':') != std::string_view::npos; }

std::string ColumnTitle(const calc::PanelField& field) {
    return std::string(field.key) + " (" + std::string(field.unit) + ")";
}

}  // namespace

TableCommand::TableCommand(CLI::App& program)
    : Command(program.add_subcommand("table", "k über einen Temperaturbereich, eine Zeile je Temperatur")),
      entries_(*parser_) {
    parser_->add_flag("--csv", csv_, "Spalten durch ';' trennen (durch ',', wo das Dezimaltrennzeichen '.' ist)");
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
    RowFields fields;
    bool anyFailed = false;
    for (std::size_t row = 0; row < range->Count(); ++row) {
        const std::string temperature = range->CelsiusText(row);
        texts[*rangeInput] = temperature;
        out << temperature << separator << RowResult(panel, texts, fields, anyFailed) << '\n';
    }
    out.Flush();
    return anyFailed ? 1 : 0;
}

}  // namespace cli
