// The six operations of the three calculation panels, on a store of field texts.
//
//   panel  inputs, in reading order                 result   compute       reset
//   1      Edit1 dH, Edit2 dS, Edit3 T              Edit4    Button2Click  Button1Click
//   2      Edit5 k1, Edit6 T1, Edit7 dS, Edit8 T2   Edit9    Button3Click  Button4Click
//   3      Edit10 k1, Edit11 T1, Edit12 dH, Edit13 T2  Edit14 Button5Click Button6Click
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
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace calc {

enum class Field {
    Edit1 = 1, Edit2, Edit3, Edit4,
    Edit5, Edit6, Edit7, Edit8, Edit9,
    Edit10, Edit11, Edit12, Edit13, Edit14,
};

inline constexpr int FieldCount = 14;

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

}  // namespace calc
