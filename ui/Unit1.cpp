/*
 * Builds the main calculator form. The constructor runs the generated UI setup, finds each
 * numbered field's edit by its calc::FieldName, gives inputs and results their screen-reader
 * names, and wires each panel's compute and reset buttons. Each click runs inside CatchingClick,
 * so a failure goes to the failure receiver. The ButtonNClick members forward to calc functions,
 * which read and write fields through Text and SetText.
 */
#include <ui/Unit1.h>

#include <ui/AccessibleNames.h>
#include <ui/failures/Catching.h>
#include <ui/failures/Failures.h>
#include "ui_Unit1.h"

#include <map>

namespace ui {

TForm1* Form1 = nullptr;

namespace {

// The form's event handlers by the names the panel table gives them.
auto HandlerNamed(std::string_view name) {
    // The map is built on the first call only.
    static const std::map<std::string_view, void (TForm1::*)(TObject*)> handlers = {
        {"Button1Click", &TForm1::Button1Click}, {"Button2Click", &TForm1::Button2Click},
        {"Button3Click", &TForm1::Button3Click}, {"Button4Click", &TForm1::Button4Click},
        {"Button5Click", &TForm1::Button5Click}, {"Button6Click", &TForm1::Button6Click},
    };
    // at throws std::out_of_range for a name missing from the map, and because BindClick runs in
    // the constructor, that throw ends the form's construction.
    return handlers.at(name);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    Ui::TForm1().setupUi(this);
    // Fields are numbered from 1, so field f is stored at edits_[f - 1].
    for (int f = 1; f <= calc::FieldCount; ++f)
        edits_[f - 1] = findChild<TEdit*>(QString::fromStdString(calc::FieldName(calc::Field(f))));
    for (const calc::Panel& panel : calc::Panels) {
        for (const calc::PanelField& input : panel.inputs) Edit(input.field)->setAccessibleName(InputName(input));
        Edit(panel.result.field)->setAccessibleName(ResultName(panel.result));
        BindClick(panel.compute);
        BindClick(panel.reset);
    }
}

void TForm1::BindClick(const calc::Handler& handler) {
    auto* button = findChild<TButton*>(QString::fromUtf8(handler.button));
    // Failures() is evaluated here, once, so the slot keeps the receiver that is current when the
    // form is built.
    connect(button, &TButton::clicked, this, CatchingClick(Failures(), this, HandlerNamed(handler.name), button));
}

void TForm1::Button2Click(TObject*) { calc::Button2Click(*this); }
void TForm1::Button3Click(TObject*) { calc::Button3Click(*this); }
void TForm1::Button1Click(TObject*) { calc::Button1Click(*this); }
void TForm1::Button4Click(TObject*) { calc::Button4Click(*this); }
void TForm1::Button5Click(TObject*) { calc::Button5Click(*this); }
void TForm1::Button6Click(TObject*) { calc::Button6Click(*this); }

std::string TForm1::Text(calc::Field field) const { return Edit(field)->text().toStdString(); }

void TForm1::SetText(calc::Field field, std::string_view text) {
    // Passing the length explicitly converts exactly the view's bytes, with no terminating null
    // needed.
    Edit(field)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ui
