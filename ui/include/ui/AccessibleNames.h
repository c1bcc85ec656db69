// Names for screen readers. An edit field is named the way a sighted user reads
// its row: the quantity left of it and the unit right of it, as the panel table
// gives them. A result field says so first.
#pragma once

#include <calc/Panels.h>

#include <QString>

namespace ui {

// "Akt. Enthalpie, kJ / mol", "k1, L / mol s", "T2, ° C".
QString InputName(const calc::PanelField& input);

// "Ergebnis k, L / mol s".
QString ResultName(const calc::PanelField& result);

}  // namespace ui
