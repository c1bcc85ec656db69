// The entries of the window's three panels on the command line, and their
// compute, driven by the panels' table (calc/Panels.h).
//
// Every input key of the panels is one option taking the text a field would
// hold: --dH, --dS, --T, --k1, --T1, --T2. The options given choose the panel:
//   --dH --dS --T          panel 1, k at T from dH and dS
//   --k1 --T1 --dS --T2    panel 2, k2 at T2 from k1 at T1 and dS
//   --k1 --T1 --dH --T2    panel 3, k2 at T2 from k1 at T1 and dH
#pragma once

#include <calc/Panels.h>

#include <CLI/CLI.hpp>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class PanelEntries {
public:
    // Adds the entry options to `command`.
    explicit PanelEntries(CLI::App& command);
    PanelEntries(const PanelEntries&) = delete;  // the parser holds the texts' addresses
    PanelEntries& operator=(const PanelEntries&) = delete;

    // The panel whose inputs are exactly the options given; throws UsageError
    // naming the three choices for any other set.
    const calc::Panel& ChosenPanel() const;

    // The text given for `key` ("" when not given).
    const std::string& Text(std::string_view key) const;

private:
    struct Entry {
        std::string_view key;
        std::string text;
        CLI::Option* option = nullptr;
    };
    std::vector<Entry> entries_;
};

// The number of `panel` as the window counts them, from 1.
int PanelNumber(const calc::Panel& panel);

// "Rechnung 2 (k aus Aktivierungsentropie): --k1 --T1 --dS --T2"
std::string PanelSummary(const calc::Panel& panel);

// The fields of one compute: the input texts as given, not copied, and the
// result field's text, whose storage a long run reuses from row to row.
class RowFields final : public calc::FieldStore {
public:
    std::string Text(calc::Field field) const override;
    void SetText(calc::Field field, std::string_view text) override;

private:
    friend const std::string& ComputePanel(const calc::Panel&, std::span<const std::string_view>, RowFields&);
    friend const std::string& RowResult(const calc::Panel&, std::span<const std::string_view>, RowFields&, bool&);
    std::array<std::string_view, calc::FieldCount> inputs_;
    calc::Field result_{};
    std::string resultText_;
};

// The text the panel's result field shows after its compute on `texts`, given in
// reading order, valid until the next compute on `fields`; throws the compute's
// failure.
const std::string& ComputePanel(const calc::Panel& panel, std::span<const std::string_view> texts,
                                RowFields& fields);

// What a row of table or batch shows: ComputePanel's text, or the failure's
// message as the window's box shows it, and then `anyFailed` is set.
const std::string& RowResult(const calc::Panel& panel, std::span<const std::string_view> texts, RowFields& fields,
                             bool& anyFailed);

}  // namespace cli
