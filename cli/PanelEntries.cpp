#include "PanelEntries.h"

#include "UsageError.h"

#include <numtext/Faults.h>

#include <algorithm>

namespace cli {
namespace {

// The input keys of all panels, each once, in the order they first appear.
std::vector<std::string_view> AllInputKeys() {
    std::vector<std::string_view> keys;
    for (const calc::Panel& panel : calc::Panels)
        for (const calc::PanelField& input : panel.inputs)
            if (std::find(keys.begin(), keys.end(), input.key) == keys.end()) keys.push_back(input.key);
    return keys;
}

std::string Description(std::string_view key) {
    std::string text;
    std::string numbers;
    for (const calc::Panel& panel : calc::Panels) {
        const calc::PanelField* input = calc::InputNamed(panel, key);
        if (!input) continue;
        if (text.empty()) text = std::string(input->label) + " in " + std::string(input->unit);
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(PanelNumber(panel));
    }
    return text + " (Rechnung " + numbers + ")";
}

}  // namespace

PanelEntries::PanelEntries(CLI::App& command) {
    const std::vector<std::string_view> keys = AllInputKeys();
    entries_.resize(keys.size());  // sized once: the options bind to the texts' addresses
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Entry& entry = entries_[i];
        entry.key = keys[i];
        entry.option = command.add_option("--" + std::string(entry.key), entry.text, Description(entry.key))
                           ->type_name("TEXT");
    }
}

const calc::Panel& PanelEntries::ChosenPanel() const {
    for (const calc::Panel& panel : calc::Panels) {
        const bool exactlyItsInputs = std::all_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return (e.option->count() > 0) == (calc::InputNamed(panel, e.key) != nullptr);
        });
        if (exactlyItsInputs) return panel;
    }
    std::string choices;
    for (const calc::Panel& panel : calc::Panels) choices += "\n  " + PanelSummary(panel);
    throw UsageError("Die Angaben passen zu keiner Rechnung. Anzugeben ist eine von:" + choices);
}

const std::string& PanelEntries::Text(std::string_view key) const {
    return std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; })->text;
}

int PanelNumber(const calc::Panel& panel) { return static_cast<int>(&panel - calc::Panels.data()) + 1; }

std::string PanelSummary(const calc::Panel& panel) {
    std::string text = "Rechnung " + std::to_string(PanelNumber(panel)) + " (" + std::string(panel.title) + "):";
    for (const calc::PanelField& input : panel.inputs) text += " --" + std::string(input.key);
    return text;
}

std::string RowFields::Text(calc::Field field) const {
    return field == result_ ? resultText_ : std::string(inputs_[static_cast<int>(field) - 1]);
}

void RowFields::SetText(calc::Field field, std::string_view text) {
    if (field == result_) resultText_.assign(text);  // the only field a compute writes
}

const std::string& ComputePanel(const calc::Panel& panel, std::span<const std::string_view> texts,
                                RowFields& fields) {
    for (std::size_t i = 0; i < panel.inputs.size(); ++i)
        fields.inputs_[static_cast<int>(panel.inputs[i].field) - 1] = texts[i];
    fields.result_ = panel.result.field;
    panel.compute.run(fields);
    return fields.resultText_;
}

const std::string& RowResult(const calc::Panel& panel, std::span<const std::string_view> texts, RowFields& fields,
                             bool& anyFailed) {
    try {
        return ComputePanel(panel, texts, fields);
    } catch (const numtext::Exception& failure) {
        anyFailed = true;
        return fields.resultText_ = numtext::MessageWithPeriod(failure.Message());
    }
}

}  // namespace cli
