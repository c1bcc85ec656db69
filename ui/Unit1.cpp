#include "Unit1.h"

#include "AccessibleNames.h"
#include "Application.h"
#include "Catching.h"

#include <array>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    ui.setupUi(this);
    for (QWidget* panel : {ui.GroupBox1, ui.GroupBox2, ui.GroupBox3}) NameFieldsByTheirRows(panel);
    connect(ui.Button1, &TButton::clicked, this, CatchingClick(*Application, this, &TForm1::Button1Click, ui.Button1));
    connect(ui.Button2, &TButton::clicked, this, CatchingClick(*Application, this, &TForm1::Button2Click, ui.Button2));
    connect(ui.Button3, &TButton::clicked, this, CatchingClick(*Application, this, &TForm1::Button3Click, ui.Button3));
    connect(ui.Button4, &TButton::clicked, this, CatchingClick(*Application, this, &TForm1::Button4Click, ui.Button4));
    connect(ui.Button5, &TButton::clicked, this, CatchingClick(*Application, this, &TForm1::Button5Click, ui.Button5));
    connect(ui.Button6, &TButton::clicked, this, CatchingClick(*Application, this, &TForm1::Button6Click, ui.Button6));
}

void TForm1::Button2Click(TObject*) { calc::Button2Click(*this); }
void TForm1::Button3Click(TObject*) { calc::Button3Click(*this); }
void TForm1::Button1Click(TObject*) { calc::Button1Click(*this); }
void TForm1::Button4Click(TObject*) { calc::Button4Click(*this); }
void TForm1::Button5Click(TObject*) { calc::Button5Click(*this); }
void TForm1::Button6Click(TObject*) { calc::Button6Click(*this); }

TEdit* TForm1::Edit(calc::Field field) const {
    static constexpr std::array<TEdit* Ui::TForm1::*, calc::FieldCount> edits = {
        &Ui::TForm1::Edit1,  &Ui::TForm1::Edit2,  &Ui::TForm1::Edit3,  &Ui::TForm1::Edit4,  &Ui::TForm1::Edit5,
        &Ui::TForm1::Edit6,  &Ui::TForm1::Edit7,  &Ui::TForm1::Edit8,  &Ui::TForm1::Edit9,  &Ui::TForm1::Edit10,
        &Ui::TForm1::Edit11, &Ui::TForm1::Edit12, &Ui::TForm1::Edit13, &Ui::TForm1::Edit14,
    };
    return ui.*edits[static_cast<int>(field) - 1];
}

std::string TForm1::Text(calc::Field field) const { return Edit(field)->text().toStdString(); }

void TForm1::SetText(calc::Field field, std::string_view text) {
    Edit(field)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
