#include "TableEditing.h"

#include "MeasurementFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>

#include <algorithm>

namespace analyse {

namespace {

// The bounding rows and columns of the selected T to u(T) cells of data rows;
// the current cell when nothing is selected.
QRect SelectedCells(const QTableView& view, int dataRows) {
    QRect cells;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (index.column() != MeasurementTable::FitColumn) cells |= QRect(index.column(), index.row(), 1, 1);
    const QModelIndex current = view.currentIndex();
    if (cells.isEmpty() && current.isValid() && current.column() != MeasurementTable::FitColumn)
        cells = QRect(current.column(), current.row(), 1, 1);
    return cells & QRect(0, 0, MeasurementTable::FitColumn, dataRows);
}

}  // namespace

QString NotesText(const std::vector<std::string>& notes) {
    QStringList texts;
    for (const std::string& note : notes) texts << QString::fromStdString(note);
    return texts.join(u' ');
}

TableEditing::TableEditing(QTableView& view, MeasurementTable& table, std::function<void(const QString&)> say)
    : view_(view), table_(table), say_(std::move(say)) {}

void TableEditing::Copy() {
    const QRect cells = SelectedCells(view_, static_cast<int>(table_.Rows().size()));
    QList<QStringList> block;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        QStringList line;
        for (int column = cells.left(); column <= cells.right(); ++column)
            line << table_.index(row, column).data(Qt::EditRole).toString();
        block << line;
    }
    if (!block.isEmpty()) QGuiApplication::clipboard()->setText(CellsText(WithoutBlankLastColumns(block)));
}

void TableEditing::Paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    const QModelIndex current = view_.currentIndex();
    const int row = current.isValid() ? current.row() : static_cast<int>(table_.Rows().size());
    const auto column = !current.isValid() || current.column() == MeasurementTable::FitColumn
                            ? MeasurementTable::TemperatureColumn
                            : static_cast<MeasurementTable::Column>(current.column());
    const analysis::EditOutcome outcome = table_.Paste(row, column, text);
    if (!outcome.notes.empty()) say_(NotesText(outcome.notes));
}

void TableEditing::ClearCells() {
    const QRect cells = SelectedCells(view_, static_cast<int>(table_.Rows().size()));
    std::vector<analysis::CellPlace> cleared;
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const QModelIndex index = table_.index(row, column);
            if (view_.selectionModel()->isSelected(index) || index == view_.currentIndex())
                cleared.push_back({static_cast<std::size_t>(row), static_cast<analysis::Column>(column)});
        }
    table_.ClearCells(cleared);
}

std::vector<int> TableEditing::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : view_.selectionModel()->selectedIndexes()) rows.push_back(index.row());
    if (rows.empty() && view_.currentIndex().isValid()) rows.push_back(view_.currentIndex().row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return row >= static_cast<int>(table_.Rows().size()); }),
               rows.end());
    return rows;
}

void TableEditing::InsertRow() {
    const QModelIndex current = view_.currentIndex();
    const int row = current.isValid() ? current.row() : static_cast<int>(table_.Rows().size());
    table_.InsertRows(row, 1);
    view_.setCurrentIndex(table_.index(row, MeasurementTable::TemperatureColumn));
}

void TableEditing::RemoveRows() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    // One document step for each run of neighbouring rows, one undo entry for all.
    table_.UndoStack().beginMacro(QStringLiteral("Zeilen löschen"));
    for (auto last = rows.rbegin(); last != rows.rend();) {
        auto first = last;
        while (std::next(first) != rows.rend() && *std::next(first) == *first - 1) ++first;
        table_.RemoveRows(*first, *last - *first + 1);
        last = std::next(first);
    }
    table_.UndoStack().endMacro();
}

void TableEditing::ToggleInFit() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    const bool leaveOut = std::any_of(rows.begin(), rows.end(), [this](int row) { return table_.Rows()[row].inFit; });
    table_.UndoStack().beginMacro(leaveOut ? QStringLiteral("Punkte auslassen") : QStringLiteral("Punkte aufnehmen"));
    for (int row : rows) table_.SetInFit(row, !leaveOut);
    table_.UndoStack().endMacro();
}

}  // namespace analyse
