// Runs panel 1 without any window, as the README shows; prints the result text.
#include <calc/Panels.h>
#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include <cstdio>

int main() {
    numtext::ResetFloatUnit();
    numtext::ReadDecimalSeparator();
    calc::FieldTexts fields;
    fields.SetText(calc::Field::Edit1, "80");
    fields.SetText(calc::Field::Edit2, "-50");
    fields.SetText(calc::Field::Edit3, "25");
    calc::Button2Click(fields);
    std::puts(fields.Text(calc::Field::Edit4).c_str());
}
