// The editing of the measurement table by the edit menu and its keys: the
// clipboard's cells copied and pasted, cells cleared, rows inserted and
// removed, points left out and taken back. Each works on the view's selection,
// or its current cell where nothing is selected, and is one undo step.
//
// Pasted cells whose numbers plainly use the other decimal separator switch the
// table's, in the same step, and the status line says so:
//   "Die eingefügten Zellen verwenden '.' als Dezimaltrennzeichen; umgestellt."
// Cells right of u(T) are not taken, and it says how many:
//   "2 Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten"
#pragma once

#include "MeasurementTable.h"

#include <QString>

#include <functional>
#include <vector>

class QTableView;

namespace analyse {

class TableEditing {
public:
    // `say` shows a message in the status line.
    TableEditing(QTableView& view, MeasurementTable& table, std::function<void(const QString&)> say);

    void Copy();
    void Paste();
    void ClearCells();
    void InsertRow();
    void RemoveRows();
    void ToggleExcluded();

    // The rows of the selection, or the current row; those of the data only.
    std::vector<int> SelectedRows() const;

private:
    QTableView& view_;
    MeasurementTable& table_;
    std::function<void(const QString&)> say_;
};

// "Die Datei verwendet '.' als Dezimaltrennzeichen; umgestellt.", of `whatUses`
// "Die Datei verwendet".
QString SeparatorSwitched(const QString& whatUses, char separator);

}  // namespace analyse
