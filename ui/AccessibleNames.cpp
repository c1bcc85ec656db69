#include <ui/AccessibleNames.h>

namespace ui {

QString InputName(const calc::PanelField& input) {
    return QString::fromUtf8(input.label) + ", " + QString::fromUtf8(input.unit);
}

QString ResultName(const calc::PanelField& result) { return "Ergebnis " + InputName(result); }

}  // namespace ui
