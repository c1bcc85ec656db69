#include "RateCommand.h"

#include "Streams.h"

namespace cli {

RateCommand::RateCommand(CLI::App& program)
    : Command(program.add_subcommand("rate", "k wie im Fenster: eine Rechnung aus ihren Eingaben")),
      entries_(*parser_) {
    std::string footer = "\nDie Eingaben wählen die Rechnung:";
    for (const calc::Panel& panel : calc::Panels) footer += "\n  " + PanelSummary(panel);
    parser_->footer(footer +
                    "\nJede Eingabe wird gelesen wie ein Feld des Fensters, mit dem\n"
                    "Dezimaltrennzeichen des Gebietsschemas.\n"
                    "Beispiel: ardelvik-cli rate --dH 80 --dS -50 --T 25");
}

int RateCommand::Run() {
    const calc::Panel& panel = entries_.ChosenPanel();
    std::vector<std::string_view> texts;
    for (const calc::PanelField& input : panel.inputs) texts.push_back(entries_.Text(input.key));
    RowFields fields;
    Output out;
    out << ComputePanel(panel, texts, fields) << '\n';
    out.Flush();
    return 0;
}

}  // namespace cli
