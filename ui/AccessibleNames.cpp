#include "AccessibleNames.h"

#include "Controls.h"

#include <algorithm>
#include <vector>

namespace {

// The labels and fields of one row, left to right.
std::vector<QWidget*> RowOf(const QWidget* panel, const TEdit* field) {
    std::vector<QWidget*> row;
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int top = control->geometry().top();
        const bool inRow = qobject_cast<TEdit*>(control) ? top == field->geometry().top()
                         : qobject_cast<TLabel*>(control) && top >= field->geometry().top()
                               && top <= field->geometry().bottom();
        if (inRow) row.push_back(control);
    }
    std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return row;
}

QString NameOf(const TEdit* field, const QString& quantity, const QString& unit) {
    QString name = QString(quantity).remove(u'=').simplified();
    if (!unit.isEmpty()) name += QStringLiteral(", ") + unit.simplified();
    return field->isReadOnly() ? QStringLiteral("Ergebnis ") + name : name;
}

}  // namespace

void NameFieldsByTheirRows(QWidget* panel) {
    for (TEdit* field : panel->findChildren<TEdit*>(Qt::FindDirectChildrenOnly)) {
        QString pending;                 // the labels since the last unit
        QString quantity;
        QString unit;
        const TEdit* waiting = nullptr;  // the field whose unit comes next
        for (QWidget* control : RowOf(panel, field)) {
            if (const auto* edit = qobject_cast<TEdit*>(control)) {
                if (edit == field) quantity = pending;
                pending.clear();
                waiting = edit;
            } else if (waiting == field) {
                unit = static_cast<TLabel*>(control)->text();
                break;
            } else if (waiting) {
                waiting = nullptr;  // another field's unit
            } else {
                pending += static_cast<TLabel*>(control)->text();
            }
        }
        field->setAccessibleName(NameOf(field, quantity, unit));
    }
}
