// The three calculation panels, described once as data (Panels, below), and
// their six operations on a store of field texts. Every front end reads the same
// table: the window binds its buttons and names its fields by it, and a program
// without a window can take one entry per input key and print the result field.
//
// A compute reads its input fields top to bottom, each text converted and rounded
// to a Number before the next is read (ParseAndRound), runs the panel's formula,
// and as its last step writes FormatExponent(k, 4, 2) into the result field. Any
// failure (EConvertError quoting the field's text, EOverflow, EZeroDivide,
// EInvalidOp) leaves the operation at once with nothing written; the topmost bad
// field is the one reported. A reset empties the panel's inputs in reading order,
// then its result field; it reads nothing and cannot fail.
//
//   Edit1..3 = "80", "-50", "25"   Button2Click → Edit4 = "1,466E-04" (separator ",")
//   Edit1..3 = "abc", "xyz", "25"  Button2Click → EConvertError("'abc' ist kein …")
//
// Through the table, as a program without a window runs panel 2 (k2 at T2 from
// k1 at T1 and dS) in a locale whose separator is ".":
//
//   const calc::Panel& panel = calc::Panels[1];
//   calc::FieldTexts fields;
//   fields.SetText(calc::InputNamed(panel, "k1")->field, "1.466E-4");  // and "T1" 25, "dS" -50, "T2" 35
//   panel.compute.run(fields);   // fields.Text(panel.result.field) == "4.318E-04"
#pragma once

#include <calc/RateFormulas.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace calc {

enum class Field {
    Edit1 = 1, Edit2, Edit3, Edit4,
    Edit5, Edit6, Edit7, Edit8, Edit9,
    Edit10, Edit11, Edit12, Edit13, Edit14,
};

inline constexpr int FieldCount = 14;

// The window's name of a field: Field::Edit4 → "Edit4".
std::string FieldName(Field field);

// What the panel operations need of a window: read a field's whole text, and
// replace it.
class FieldStore {
public:
    virtual std::string Text(Field field) const = 0;
    virtual void SetText(Field field, std::string_view text) = 0;

protected:
    ~FieldStore() = default;
};

// A field store without a window, every field empty at the start.
class FieldTexts final : public FieldStore {
public:
    std::string Text(Field field) const override { return texts_[Index(field)]; }
    void SetText(Field field, std::string_view text) override { texts_[Index(field)] = text; }

private:
    static int Index(Field field) { return static_cast<int>(field) - 1; }
    std::array<std::string, FieldCount> texts_;
};

void Button1Click(FieldStore& fields);  // reset panel 1
void Button2Click(FieldStore& fields);  // compute panel 1
void Button3Click(FieldStore& fields);  // compute panel 2
void Button4Click(FieldStore& fields);  // reset panel 2
void Button5Click(FieldStore& fields);  // compute panel 3
void Button6Click(FieldStore& fields);  // reset panel 3

using Operation = void (*)(FieldStore& fields);

// What a field holds, in the units the formulas take.
enum class Quantity {
    ActivationEnthalpy,  // kJ/mol
    ActivationEntropy,   // J/(mol K)
    Temperature,         // °C
    RateConstant,        // L/(mol s)
};

// One field of a panel. Label and unit are the texts the window shows left and
// right of it ("=" left out, a subscript joined to its letter).
struct PanelField {
    Field field;            // Field::Edit5
    std::string_view key;   // "k1": the formula's name for it, unique within the panel
    Quantity quantity;      // Quantity::RateConstant
    std::string_view label; // "k1"
    std::string_view unit;  // "L / mol s"
};

// A button of a panel and the operation its click runs.
struct Handler {
    std::string_view button;  // "Button3"
    std::string_view name;    // "Button3Click"
    Operation run;            // calc::Button3Click
};

// A panel's formula, given its inputs' Numbers in reading order.
using Formula = Number (*)(std::span<const Number> inReadingOrder);

struct Panel {
    std::string_view groupBox;  // "GroupBox2"
    std::string_view title;     // the group box's caption
    std::span<const PanelField> inputs;  // in reading order, the formula's argument order
    PanelField result;
    std::string_view formulaName;  // "RateFromEntropy"
    Formula formula;
    Handler compute;
    Handler reset;
};

namespace panel_fields {
inline constexpr auto dH = Quantity::ActivationEnthalpy;
inline constexpr auto dS = Quantity::ActivationEntropy;
inline constexpr auto T = Quantity::Temperature;
inline constexpr auto k = Quantity::RateConstant;

inline constexpr PanelField Panel1Inputs[] = {
    {Field::Edit1, "dH", dH, "Akt. Enthalpie", "kJ / mol"},
    {Field::Edit2, "dS", dS, "Akt. Entropie", "J / mol K"},
    {Field::Edit3, "T", T, "T", "° C"},
};
inline constexpr PanelField Panel2Inputs[] = {
    {Field::Edit5, "k1", k, "k1", "L / mol s"},
    {Field::Edit6, "T1", T, "T1", "° C"},
    {Field::Edit7, "dS", dS, "Akt. Entropie", "J / mol K"},
    {Field::Edit8, "T2", T, "T2", "° C"},
};
inline constexpr PanelField Panel3Inputs[] = {
    {Field::Edit10, "k1", k, "k1", "L / mol s"},
    {Field::Edit11, "T1", T, "T1", "° C"},
    {Field::Edit12, "dH", dH, "Akt. Enthalpie", "kJ / mol"},
    {Field::Edit13, "T2", T, "T2", "° C"},
};
}  // namespace panel_fields

inline constexpr std::array<Panel, 3> Panels = {{
    {"GroupBox1", "k aus Aktivierungsenthalpie und -entropie", panel_fields::Panel1Inputs,
     {Field::Edit4, "k", Quantity::RateConstant, "k", "L / mol s"}, "RateFromEnthalpyEntropy",
     [](std::span<const Number> x) { return RateFromEnthalpyEntropy(x[0], x[1], x[2]); },
     {"Button2", "Button2Click", Button2Click}, {"Button1", "Button1Click", Button1Click}},
    {"GroupBox2", "k aus Aktivierungsentropie", panel_fields::Panel2Inputs,
     {Field::Edit9, "k2", Quantity::RateConstant, "k", "L / mol s"}, "RateFromEntropy",
     [](std::span<const Number> x) { return RateFromEntropy(x[0], x[1], x[2], x[3]); },
     {"Button3", "Button3Click", Button3Click}, {"Button4", "Button4Click", Button4Click}},
    {"GroupBox3", "k aus Aktivierungsenthalpie", panel_fields::Panel3Inputs,
     {Field::Edit14, "k2", Quantity::RateConstant, "k", "L / mol s"}, "RateFromEnthalpy",
     [](std::span<const Number> x) { return RateFromEnthalpy(x[0], x[1], x[2], x[3]); },
     {"Button5", "Button5Click", Button5Click}, {"Button6", "Button6Click", Button6Click}},
}};

// The input of `panel` with this key, or nullptr: InputNamed(Panels[0], "T")->field == Field::Edit3.
const PanelField* InputNamed(const Panel& panel, std::string_view key);

}  // namespace calc
