// Names for screen readers. An edit field is named the way a sighted user reads
// its row: the quantity left of it and the unit right of it, for example
// "Akt. Enthalpie, kJ / mol", "k1, L / mol s" or "T2, ° C". A result field says
// so first: "Ergebnis k, L / mol s".
#pragma once

class QWidget;

// Names every edit field of `panel` from the labels of its row (the labels whose
// top lies within the field's height). Along the row, left to right, the first
// label after a field is its unit; the labels between that and the next field
// are the next field's quantity, "=" dropped and a subscript joined to its
// letter ("k", "1" -> "k1"). Buttons keep their captions as names.
void NameFieldsByTheirRows(QWidget* panel);
