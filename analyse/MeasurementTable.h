// The measurement table: the window's view of one analysis::MeasurementDocument
// (analysis/MeasurementDocument.h), which holds the rows exactly as typed, reads
// every cell, keeps each row's verdicts, sorts the points and fits. This model
// shows it and hands it the user's edits; it reads, checks and counts nothing
// of its own.
//
// Columns: "T in °C", "k in L/(mol·s)", "u(k)", "u(T) in K", "Im Fit" (a check
// box, ticked while the point is in the fit), titled by the document's units
// (analysis/TableUnits.h). After the rows comes one empty row to type into;
// what is entered there becomes a new row. A bad cell keeps its text and shows
// the document's German message as tooltip (shortened, as boxes shorten huge
// texts), with a warning mark on a light red ground:
//   "abc" in T → "'abc' ist kein gültiger Gleitkommawert"
// A row with a bad cell shows no tick in "Im Fit". A cell longer than 20
// characters shows its beginning and end round "…"; it is edited, copied and
// saved whole.
//
// Every edit is one document step and one entry of UndoStack(), named as the
// document names it ("Eingabe", "Einfügen", "Öffnen", "Punkt auslassen", …):
// the stack's commands call the document's Undo() and Redo(), so Qt's Undo
// menu shows the step's name. An edit tells the view only what it changed:
// a one-cell edit redraws one row, never the whole table.
#pragma once

#include <analysis/MeasurementDocument.h>

#include <QAbstractTableModel>
#include <QIcon>
#include <QUndoStack>

#include <string_view>

namespace ui {
class FailureReceiver;
}  // namespace ui

namespace analyse {

class MeasurementTable : public QAbstractTableModel {
    Q_OBJECT
public:
    // As analysis::Column, in the same order.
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

    // What the table shows. The choices (method, constants, ΔG‡ temperature,
    // Monte Carlo) and the refits are the document's, not edits of the table.
    const analysis::MeasurementDocument& Document() const { return document_; }
    analysis::MeasurementDocument& Choices() { return document_; }
    const std::vector<analysis::MeasurementRow>& Rows() const { return document_.Rows(); }
    const analysis::MeasurementUnits& Units() const { return document_.Units(); }
    char DecimalSeparator() const { return document_.DecimalSeparator(); }
    bool IsBad(int row, Column column) const;
    // "Zeile 3, Spalte 2: 'abc' ist kein gültiger Gleitkommawert"; empty for a good cell.
    QString CellMessage(int row, Column column) const;

    // The edits, each one document step; what a paste or an open noted comes back.
    void SetCell(int row, Column column, const QString& text);
    analysis::EditOutcome Paste(int row, Column column, const QString& text);
    void ClearCells(const std::vector<analysis::CellPlace>& cells);
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);  // rows beyond the data are ignored
    void SetInFit(int row, bool inFit);
    void SetUnits(const analysis::MeasurementUnits& units);
    void SetDecimalSeparator(char separator);  // no step when unchanged
    // A file's rows in place of all, read before (so a bad file changes nothing).
    void Replace(const analysis::MeasurementReading& reading);
    // After a save of the document's text.
    void MarkSaved();

    QUndoStack& UndoStack() { return undo_; }

signals:
    // After every edit, undo and redo.
    void Changed();

private:
    friend class DocumentStep;
    bool IsDataRow(int row) const;
    // Pushes the step the document just took, when it took one, and shows it.
    void Took(const analysis::DocumentChange& change);
    // Tells the view what `change` changed, rows added or taken away included.
    void Show(const analysis::DocumentChange& change);

    analysis::MeasurementDocument document_;
    int shownRows_ = 0;  // the document's rows as the view knows them, until Show tells it
    QUndoStack undo_;
    ui::FailureReceiver& failures_;
    mutable QIcon warning_;  // the mark of a bad cell, loaded when first shown
};

}  // namespace analyse
