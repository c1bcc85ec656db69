#include "TableEditing.h"

#include "MeasurementFile.h"

#include <analysis/MeasurementText.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>

#include <algorithm>

namespace analyse {

namespace {

// The bounding rows and columns of the selected T and k cells of data rows; the
// current cell when nothing is selected.
QRect SelectedCells(const QTableView& view, int dataRows) {
    QRect cells;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (index.column() != MeasurementTable::FitColumn) cells |= QRect(index.column(), index.row(), 1, 1);
    const QModelIndex current = view.currentIndex();
    if (cells.isEmpty() && current.isValid() && current.column() != MeasurementTable::FitColumn)
        cells = QRect(current.column(), current.row(), 1, 1);
    return cells & QRect(0, 0, MeasurementTable::FitColumn, dataRows);
}

// The T and k cells of the rows, as the clipboard carries them.
QString CellsOf(const std::vector<MeasurementRow>& rows) {
    QList<QStringList> block;
    for (const MeasurementRow& row : rows) block << QStringList{row.temperature, row.rate};
    return CellsText(block);
}

}  // namespace

QString SeparatorSwitched(const QString& whatUses, char separator) {
    return whatUses + QStringLiteral(" '%1' als Dezimaltrennzeichen; umgestellt.").arg(QChar(separator));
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
    // The cells already in the table count too: pasting points into a table of
    // commas switches nothing, the pasted cells are marked instead.
    const char separator =
        analysis::DecimalSeparatorOf((CellsOf(table_.Rows()) + text).toStdString()).value_or(table_.DecimalSeparator());
    const PastedBlock block = ReadPastedBlock(text, separator, table_.Units());
    const QModelIndex current = view_.currentIndex();
    if (block.cells.isEmpty()) return;
    const int row = current.isValid() ? current.row() : static_cast<int>(table_.Rows().size());
    // A block with a header fills whole rows, in the units it names.
    const auto column = block.headed || !current.isValid() || current.column() == MeasurementTable::FitColumn
                            ? MeasurementTable::TemperatureColumn
                            : static_cast<MeasurementTable::Column>(current.column());
    QStringList said;
    if (separator != table_.DecimalSeparator())
        said << SeparatorSwitched(QStringLiteral("Die eingefügten Zellen verwenden"), separator);
    const QString what = QStringLiteral("Einfügen");
    table_.UndoStack().beginMacro(what);
    table_.SetDecimalSeparator(separator);
    table_.SetUnits(block.units, what);
    const int notTaken = table_.SetCells(row, column, block.cells, what);
    table_.UndoStack().endMacro();
    if (notTaken > 0)
        said << QStringLiteral("%1 Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten").arg(notTaken);
    if (!said.isEmpty()) say_(said.join(u' '));
}

void TableEditing::ClearCells() {
    const QRect cells = SelectedCells(view_, static_cast<int>(table_.Rows().size()));
    if (cells.isEmpty()) return;
    QList<QStringList> block;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        QStringList line;
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const QModelIndex index = table_.index(row, column);
            line << (view_.selectionModel()->isSelected(index) || index == view_.currentIndex()
                         ? QString()
                         : index.data(Qt::EditRole).toString());
        }
        block << line;
    }
    table_.SetCells(cells.top(), static_cast<MeasurementTable::Column>(cells.left()), block, QStringLiteral("Zellen leeren"));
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
    table_.UndoStack().beginMacro(QStringLiteral("Zeilen löschen"));
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) table_.RemoveRows(*row, 1);
    table_.UndoStack().endMacro();
}

void TableEditing::ToggleExcluded() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    const bool exclude = std::any_of(rows.begin(), rows.end(), [this](int row) { return !table_.Rows()[row].excluded; });
    table_.UndoStack().beginMacro(exclude ? QStringLiteral("Punkte auslassen") : QStringLiteral("Punkte aufnehmen"));
    for (int row : rows) table_.SetExcluded(row, exclude);
    table_.UndoStack().endMacro();
}

}  // namespace analyse
