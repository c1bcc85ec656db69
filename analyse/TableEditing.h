// The editing of the measurement table by the edit menu and its keys: the
// clipboard's cells copied and pasted, cells cleared, rows inserted and
// removed, points left out and taken back. Each works on the view's selection,
// or its current cell where nothing is selected, and is one undo step; the
// document (analysis/MeasurementDocument.h) does the edit.
//
// What a paste noted goes to the status line: a decimal separator the pasted
// cells plainly use, which the table switches to in the same step, and cells
// right of u(T), which it does not take:
//   "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen."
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
    void ToggleInFit();

    // The rows of the selection, or the current row; those of the data only.
    std::vector<int> SelectedRows() const;

private:
    QTableView& view_;
    MeasurementTable& table_;
    std::function<void(const QString&)> say_;
};

// The notes of an edit as the status line shows them, one after the other.
QString NotesText(const std::vector<std::string>& notes);

}  // namespace analyse
