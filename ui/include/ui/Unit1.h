// The main window: three calculation panels, each a group box with its input
// fields, a read-only result field and the buttons "Rechnen" and "Rücksetzen".
// Built from Unit1.ui; calc::Panels binds each button to its handler by the
// handler's name and names the fields for screen readers.
#pragma once

#include <ui/Form.h>
#include <ui/failures/Catching.h>

#include <calc/Panels.h>

#include <array>

namespace ui {

class TEdit;

class TForm1 : public TForm, public calc::FieldStore {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button2Click(TObject* Sender);  // compute panel 1
    void Button3Click(TObject* Sender);  // compute panel 2
    void Button1Click(TObject* Sender);  // reset panel 1
    void Button4Click(TObject* Sender);  // reset panel 2
    void Button5Click(TObject* Sender);  // compute panel 3
    void Button6Click(TObject* Sender);  // reset panel 3

    std::string Text(calc::Field field) const override;
    void SetText(calc::Field field, std::string_view text) override;

private:
    TEdit* Edit(calc::Field field) const { return edits_[static_cast<int>(field) - 1]; }
    void BindClick(const calc::Handler& handler);

    std::array<TEdit*, calc::FieldCount> edits_;  // by calc::Field
};

extern TForm1* Form1;

}  // namespace ui
