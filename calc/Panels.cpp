#include <calc/Panels.h>

#include <numtext/NumberText.h>

#include <algorithm>

namespace calc {
namespace {

constexpr std::size_t MostInputs =
    std::max_element(Panels.begin(), Panels.end(), [](const Panel& a, const Panel& b) {
        return a.inputs.size() < b.inputs.size();
    })->inputs.size();

// Reads the inputs one at a time, each text a Number before the next is read:
// the reading order decides which bad field is reported.
void Compute(const Panel& panel, FieldStore& fields) {
    std::array<Number, MostInputs> values;
    for (std::size_t i = 0; i < panel.inputs.size(); ++i)
        values[i] = numtext::ParseAndRound(fields.Text(panel.inputs[i].field));
    const Number k = panel.formula(std::span(values).first(panel.inputs.size()));
    fields.SetText(panel.result.field, numtext::FormatExponent(k, 4, 2));
}

void Reset(const Panel& panel, FieldStore& fields) {
    for (const PanelField& input : panel.inputs) fields.SetText(input.field, {});
    fields.SetText(panel.result.field, {});
}

}  // namespace

std::string FieldName(Field field) { return "Edit" + std::to_string(static_cast<int>(field)); }

const PanelField* InputNamed(const Panel& panel, std::string_view key) {
    const auto input = std::find_if(panel.inputs.begin(), panel.inputs.end(),
                                    [key](const PanelField& f) { return f.key == key; });
    return input == panel.inputs.end() ? nullptr : &*input;
}

void Button2Click(FieldStore& fields) { Compute(Panels[0], fields); }
void Button3Click(FieldStore& fields) { Compute(Panels[1], fields); }
void Button5Click(FieldStore& fields) { Compute(Panels[2], fields); }
void Button1Click(FieldStore& fields) { Reset(Panels[0], fields); }
void Button4Click(FieldStore& fields) { Reset(Panels[1], fields); }
void Button6Click(FieldStore& fields) { Reset(Panels[2], fields); }

}  // namespace calc
