#include <calc/Panels.h>
#include <calc/RateFormulas.h>

#include <numtext/NumberText.h>

#include <initializer_list>

namespace calc {
namespace {

// A field's text as a Number; throws for a text that is none.
Number Read(const FieldStore& fields, Field field) {
    return numtext::ParseAndRound(fields.Text(field));
}

void WriteResult(FieldStore& fields, Field field, Number k) {
    fields.SetText(field, numtext::FormatExponent(k, 4, 2));
}

void Clear(FieldStore& fields, std::initializer_list<Field> inOrder) {
    for (Field field : inOrder) fields.SetText(field, {});
}

}  // namespace

// Each compute reads its fields one statement at a time: the reading order
// decides which bad field is reported.

void Button2Click(FieldStore& fields) {
    const Number dH = Read(fields, Field::Edit1);
    const Number dS = Read(fields, Field::Edit2);
    const Number T = Read(fields, Field::Edit3);
    WriteResult(fields, Field::Edit4, RateFromEnthalpyEntropy(dH, dS, T));
}

void Button3Click(FieldStore& fields) {
    const Number k1 = Read(fields, Field::Edit5);
    const Number T1 = Read(fields, Field::Edit6);
    const Number dS = Read(fields, Field::Edit7);
    const Number T2 = Read(fields, Field::Edit8);
    WriteResult(fields, Field::Edit9, RateFromEntropy(k1, T1, dS, T2));
}

void Button5Click(FieldStore& fields) {
    const Number k1 = Read(fields, Field::Edit10);
    const Number T1 = Read(fields, Field::Edit11);
    const Number dH = Read(fields, Field::Edit12);
    const Number T2 = Read(fields, Field::Edit13);
    WriteResult(fields, Field::Edit14, RateFromEnthalpy(k1, T1, dH, T2));
}

void Button1Click(FieldStore& fields) {
    Clear(fields, {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4});
}

void Button4Click(FieldStore& fields) {
    Clear(fields, {Field::Edit5, Field::Edit6, Field::Edit7, Field::Edit8, Field::Edit9});
}

void Button6Click(FieldStore& fields) {
    Clear(fields, {Field::Edit10, Field::Edit11, Field::Edit12, Field::Edit13, Field::Edit14});
}

}  // namespace calc
