// The measurement table: rows of T (°C) and k (L/(mol·s)) exactly as typed or
// pasted, with every cell read by the calculator's entry grammar through the
// analysis library's cell check, and whether each point is left out of the fit.
//
// Columns: "T in °C", "k in L/(mol·s)", "Im Fit" (a check box, ticked while the
// point is in the fit). After the rows comes one empty row to type into; what
// is entered there becomes a new row. A bad cell keeps its text and shows its
// German message as tooltip (shortened, as boxes shorten huge texts), with a
// warning mark on a light red ground:
//   "abc" in T → "'abc' ist kein gültiger Gleitkommawert"
//   "0" in k   → "'0' ist kein gültiges k: k muss größer als 0 sein"
// A row whose cells are both blank is no measurement: not marked, not fitted.
// A row with a bad cell is not in the fit, and "Im Fit" shows no tick for it.
// A cell longer than 20 characters shows its beginning and end round "…"; it
// is edited, copied and saved whole.
//
// Every edit is one step on UndoStack(); the program never changes a text itself.
#pragma once

#include "MeasurementRow.h"

#include <analysis/FitInput.h>

#include <QAbstractTableModel>
#include <QIcon>
#include <QUndoStack>

namespace ui {
class FailureReceiver;
}  // namespace ui

#include <vector>

class MeasurementTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TemperatureColumn, RateColumn, FitColumn, ColumnCount };

    // A failure while the view sets a cell goes to `failures`.
    MeasurementTable(ui::FailureReceiver& failures, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A typed text or a ticked box, as one undo step; a failure is reported here.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const std::vector<MeasurementRow>& Rows() const { return rows_; }

    // The check of a T or k cell of a row: its value, or why it has none.
    const analysis::CellValue& Check(int row, Column column) const;
    bool IsBad(int row, Column column) const;
    // "Zeile 3, Spalte 2: 'abc' ist kein gültiger Gleitkommawert"; empty for a good cell.
    QString CellMessage(int row, Column column) const;

    // The edits, each one undo step named `what`.
    // Writes `block` (lines of cells) with its first cell at (row, column), over
    // the T and k columns, adding rows at the end as needed; returns how many
    // non-empty cells lay beyond the k column and were not taken.
    int SetCells(int row, Column column, const QList<QStringList>& block, const QString& what);
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);  // rows beyond the data are ignored
    void SetExcluded(int row, bool excluded);
    void SetAllRows(std::vector<MeasurementRow> rows, const QString& what);

    QUndoStack& UndoStack() { return undo_; }

signals:
    // After every edit, undo and redo.
    void Changed();

private:
    friend class ReplaceRowsCommand;
    struct RowCheck {
        analysis::CellValue temperature, rate;
    };
    static RowCheck CheckRow(const MeasurementRow& row, char separator);
    void Push(int first, int count, std::vector<MeasurementRow> rows, const QString& what);
    // Puts `rows` in place of `count` rows from `first`; returns those replaced.
    std::vector<MeasurementRow> Replace(int first, int count, std::vector<MeasurementRow> rows);

    std::vector<MeasurementRow> rows_;
    std::vector<RowCheck> checks_;
    QUndoStack undo_;
    ui::FailureReceiver& failures_;
    mutable QIcon warning_;  // the mark of a bad cell, loaded when first shown
};
