// The measurement table: rows of T, k and their uncertainties exactly as typed
// or pasted, with every cell read by the calculator's entry grammar through the
// analysis library's cell check in the table's units, and whether each point is
// left out of the fit.
//
// Columns: "T in °C", "k in L/(mol·s)", "u(k) in L/(mol·s)", "u(T) in K", "Im
// Fit" (a check box, ticked while the point is in the fit); the titles name the
// table's units (TableUnits.h). u(k) is absolute in k's unit or, by the units'
// choice or a cell ending in "%", relative. The uncertainties are optional, but
// once a row has one, every row needs it, as a file's column does:
//   "" in u(k) while another row has one → "u(k) fehlt: hat eine Zeile u(k), braucht jede eine"
//   "0" in u(k) → "'0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein"
// A change of units changes no text: the numbers are read anew in the units
// chosen, one undo step like any edit. After the rows comes one empty row to type into; what
// is entered there becomes a new row. A bad cell keeps its text and shows its
// German message as tooltip (shortened, as boxes shorten huge texts), with a
// warning mark on a light red ground:
//   "abc" in T → "'abc' ist kein gültiger Gleitkommawert"
//   "0" in k   → "'0' ist kein gültiges k: k muss größer als 0 sein"
// A row whose cells are all blank is no measurement: not marked, not fitted.
// A row with a bad cell is not in the fit, and "Im Fit" shows no tick for it.
// A cell longer than 20 characters shows its beginning and end round "…"; it
// is edited, copied and saved whole.
//
// Every edit is one step on UndoStack(); the program never changes a text itself.
// The cells are read with the table's decimal separator ("," or "."); changing
// it is an edit too, and reads every cell again with the new one:
//   "60.0" under "," → bad ("'60.0' ist kein gültiger Gleitkommawert"); under "." → 60
#pragma once

#include "MeasurementRow.h"

#include <analysis/FitInput.h>
#include <analysis/MeasurementText.h>

#include <QAbstractTableModel>
#include <QIcon>
#include <QUndoStack>

#include <array>
#include <vector>

namespace ui {
class FailureReceiver;
}  // namespace ui

namespace analyse {

class MeasurementTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TemperatureColumn, RateColumn, RateUncertaintyColumn, TemperatureUncertaintyColumn, FitColumn, ColumnCount };

    // A failure while the view sets a cell goes to `failures`; cells are read
    // with `decimalSeparator` until SetDecimalSeparator changes it.
    MeasurementTable(ui::FailureReceiver& failures, char decimalSeparator, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A typed text or a ticked box, as one undo step; a failure is reported here.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const std::vector<MeasurementRow>& Rows() const { return rows_; }

    // The check of a cell of a row other than "Im Fit": its value (in °C, K,
    // seconds and mol/L), or why it has none; a blank uncertainty has neither.
    const analysis::CellValue& Check(int row, Column column) const;
    bool IsBad(int row, Column column) const;
    // "Zeile 3, Spalte 2: 'abc' ist kein gültiger Gleitkommawert"; empty for a good cell.
    QString CellMessage(int row, Column column) const;

    // The edits, each one undo step named `what`.
    // Writes `block` (lines of cells) with its first cell at (row, column), over
    // the columns before "Im Fit" and, where a cell says "ja" or "nein", whether
    // the row is in the fit, adding rows at the end as needed; returns how many
    // non-empty cells lay beyond and were not taken.
    int SetCells(int row, Column column, const QList<QStringList>& block, const QString& what);
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);  // rows beyond the data are ignored
    void SetExcluded(int row, bool excluded);
    void SetAllRows(std::vector<MeasurementRow> rows, const QString& what);
    void SetUnits(const analysis::WrittenUnits& units, const QString& what);

    const analysis::WrittenUnits& Units() const { return units_; }
    // Some row has a u(k), or a u(T): then every row needs one.
    bool HasRateUncertainties() const { return uncertainRows_[0] > 0; }
    bool HasTemperatureUncertainties() const { return uncertainRows_[1] > 0; }
    void SetDecimalSeparator(char separator);  // "Dezimaltrennzeichen ändern"; no step when unchanged

    char DecimalSeparator() const { return separator_; }

    QUndoStack& UndoStack() { return undo_; }

signals:
    // After every edit, undo and redo.
    void Changed();

private:
    friend class ReplaceRowsCommand;
    struct RowCheck {
        analysis::CellValue temperature, rate, rateUncertainty, temperatureUncertainty;
    };
    static RowCheck CheckRow(const MeasurementRow& row, char separator, const analysis::WrittenUnits& units);
    // Puts `units` in place and reads every row anew in them; returns those replaced.
    analysis::WrittenUnits ReplaceUnits(analysis::WrittenUnits units);
    // Adds (`sign` 1) or takes away (−1) the rows with uncertainties among `rows`.
    void CountUncertainRows(const std::vector<MeasurementRow>& rows, int sign);
    void Push(int first, int count, std::vector<MeasurementRow> rows, const QString& what);
    // Puts `rows` in place of `count` rows from `first`; returns those replaced.
    std::vector<MeasurementRow> Replace(int first, int count, std::vector<MeasurementRow> rows);
    // Reads every cell again with `separator`; returns the one it replaced.
    char ReadWith(char separator);
    // Reads every cell again with the table's separator and units.
    void CheckEveryRow();

    std::vector<MeasurementRow> rows_;
    std::vector<RowCheck> checks_;
    analysis::WrittenUnits units_;
    std::array<int, 2> uncertainRows_{0, 0};  // rows with a u(k), with a u(T)
    QUndoStack undo_;
    ui::FailureReceiver& failures_;
    char separator_;
    mutable QIcon warning_;  // the mark of a bad cell, loaded when first shown
};

}  // namespace analyse
