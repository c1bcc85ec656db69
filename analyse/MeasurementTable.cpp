#include "MeasurementTable.h"

#include <ui/failures/Catching.h>
#include <ui/failures/ShownText.h>

#include <analysis/TableUnits.h>

#include <QApplication>
#include <QBrush>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace analyse {

using ui::FailureReceiver, ui::ShownText;

namespace {

const QColor BadCellColour(255, 210, 210);

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

analysis::Column CoreColumn(MeasurementTable::Column column) { return static_cast<analysis::Column>(column); }

const std::string& TextOf(const analysis::MeasurementRow& row, MeasurementTable::Column column) {
    switch (column) {
    case MeasurementTable::TemperatureColumn: return row.temperature;
    case MeasurementTable::RateColumn: return row.rate;
    case MeasurementTable::RateUncertaintyColumn: return row.rateUncertainty;
    default: return row.temperatureUncertainty;
    }
}

// A cell's text as the table shows it: whole up to ShownCellLength characters,
// else its beginning and end round "…".
constexpr qsizetype ShownCellLength = 20;
QString ShownCell(const QString& text) {
    if (text.size() <= ShownCellLength) return text;
    return text.left(ShownCellLength / 2) + QStringLiteral("…") + text.right(ShownCellLength / 2 - 1);
}

}  // namespace

// One step of the document on the window's undo stack: pushed once the
// document has taken it, so its first redo is the step itself.
class DocumentStep : public QUndoCommand {
public:
    explicit DocumentStep(MeasurementTable& table)
        : QUndoCommand(Text(table.document_.UndoName())), table_(table) {}

    void redo() override {
        if (std::exchange(taken_, false)) return;
        table_.Show(table_.document_.Redo());
    }
    void undo() override { table_.Show(table_.document_.Undo()); }

private:
    MeasurementTable& table_;
    bool taken_ = true;
};

MeasurementTable::MeasurementTable(FailureReceiver& failures, char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), document_(decimalSeparator), failures_(failures) {}

int MeasurementTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_ + 1; }

int MeasurementTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant MeasurementTable::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!IsDataRow(row)) return {};  // the row to type into
    const analysis::MeasurementRow& measurement = document_.Row(static_cast<std::size_t>(row));
    const auto column = static_cast<Column>(index.column());
    if (column == FitColumn) {
        const analysis::RowState state = document_.StateOf(static_cast<std::size_t>(row));
        if (role == Qt::CheckStateRole) return state == analysis::RowState::Fitted ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::ToolTipRole)
            return state == analysis::RowState::Bad       ? QStringLiteral("ungültig, nicht im Fit")
                   : state == analysis::RowState::LeftOut ? QStringLiteral("ausgelassen")
                                                          : QStringLiteral("im Fit");
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // A cell can hold a megabyte; its column must stay narrow enough for "Im Fit".
        return ShownCell(Text(TextOf(measurement, column)));
    case Qt::EditRole:
        return Text(TextOf(measurement, column));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (IsBad(row, column)) return ShownText(Text(document_.Verdict(row, CoreColumn(column)).error));
        return {};
    case Qt::BackgroundRole:
        if (IsBad(row, column)) return QBrush(BadCellColour);
        return {};
    case Qt::DecorationRole:
        if (!IsBad(row, column)) return {};
        if (warning_.isNull()) warning_ = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return warning_;
    case Qt::ForegroundRole:
        if (!measurement.inFit) return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

QVariant MeasurementTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section < shownRows_ ? QString::number(section + 1) : QStringLiteral("*");
    return Text(analysis::ColumnTitle(CoreColumn(static_cast<Column>(section)), document_.Units()));
}

Qt::ItemFlags MeasurementTable::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() != FitColumn) return flags | Qt::ItemIsEditable;
    if (index.row() < shownRows_) return flags | Qt::ItemIsUserCheckable;
    return flags;
}

bool MeasurementTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    bool taken = false;
    RunCatching(failures_, this, [&] {
        const int row = index.row();
        if (index.column() == FitColumn && role == Qt::CheckStateRole && row < shownRows_) {
            SetInFit(row, value.value<Qt::CheckState>() == Qt::Checked);
            taken = true;
        } else if (index.column() != FitColumn && role == Qt::EditRole) {
            SetCell(row, static_cast<Column>(index.column()), value.toString());
            taken = true;
        }
    });
    return taken;
}

bool MeasurementTable::IsDataRow(int row) const {
    // While rows are taken away the view asks for those it still shows, which
    // the document no longer holds: they show nothing for that moment.
    return row < shownRows_ && static_cast<std::size_t>(row) < document_.RowCount();
}

bool MeasurementTable::IsBad(int row, Column column) const {
    return IsDataRow(row) && column != FitColumn && document_.IsBad(static_cast<std::size_t>(row), CoreColumn(column));
}

QString MeasurementTable::CellMessage(int row, Column column) const {
    if (!IsDataRow(row) || column == FitColumn) return {};
    return Text(document_.CellMessage(static_cast<std::size_t>(row), CoreColumn(column)));
}

void MeasurementTable::SetCell(int row, Column column, const QString& text) {
    Took(document_.SetCell(static_cast<std::size_t>(row), CoreColumn(column), text.toStdString()));
}

analysis::EditOutcome MeasurementTable::Paste(int row, Column column, const QString& text) {
    analysis::EditOutcome outcome = document_.Paste(static_cast<std::size_t>(row), CoreColumn(column), text.toStdString());
    Took(outcome.change);
    return outcome;
}

void MeasurementTable::ClearCells(const std::vector<analysis::CellPlace>& cells) { Took(document_.ClearCells(cells)); }

void MeasurementTable::InsertRows(int row, int count) {
    Took(document_.InsertRows(static_cast<std::size_t>(row), static_cast<std::size_t>(count)));
}

void MeasurementTable::RemoveRows(int row, int count) {
    Took(document_.RemoveRows(static_cast<std::size_t>(row), static_cast<std::size_t>(count)));
}

void MeasurementTable::SetInFit(int row, bool inFit) { Took(document_.SetInFit(static_cast<std::size_t>(row), inFit)); }

void MeasurementTable::SetUnits(const analysis::MeasurementUnits& units) { Took(document_.SetUnits(units)); }

void MeasurementTable::SetDecimalSeparator(char separator) { Took(document_.SetDecimalSeparator(separator)); }

void MeasurementTable::Replace(const analysis::MeasurementReading& reading) { Took(document_.Replace(reading)); }

void MeasurementTable::MarkSaved() {
    document_.MarkSaved();
    undo_.setClean();
}

void MeasurementTable::Took(const analysis::DocumentChange& change) {
    if (!change.any) return;
    undo_.push(new DocumentStep(*this));
    Show(change);
}

void MeasurementTable::Show(const analysis::DocumentChange& change) {
    if (!change.any) return;
    const int first = static_cast<int>(change.first);
    const int kept = static_cast<int>(std::min(change.removed, change.inserted));
    const int added = static_cast<int>(change.inserted) - kept;
    const int removed = static_cast<int>(change.removed) - kept;
    if (kept > 0) emit dataChanged(index(first, 0), index(first + kept - 1, ColumnCount - 1));
    const int at = first + kept;
    if (added > 0 && at == shownRows_) {
        // Rows typed or pasted into the row to type into: that row (and the
        // empty ones below it, as the view sees them) takes them, new rows to
        // type into come after. The view's current cell stays in the row the
        // user typed in, so Tab goes on to its k.
        beginInsertRows({}, at + 1, at + added);
        shownRows_ += added;
        endInsertRows();
        emit dataChanged(index(at, 0), index(at + added - 1, ColumnCount - 1));
    } else if (added > 0) {
        beginInsertRows({}, at, at + added - 1);
        shownRows_ += added;
        endInsertRows();
    } else if (removed > 0) {
        beginRemoveRows({}, at, at + removed - 1);
        shownRows_ -= removed;
        endRemoveRows();
    }
    // Units, the separator, or whether every row needs an uncertainty: every row is shown anew.
    if (change.everyRow) {
        emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
        if (shownRows_ > 0) emit dataChanged(index(0, 0), index(shownRows_ - 1, ColumnCount - 1));
    }
    // The rows' numbers change from the first row added or taken away on; the
    // row to type into gets its number when rows come after it.
    if (added != 0 || removed != 0) emit headerDataChanged(Qt::Vertical, first, shownRows_);
    emit Changed();
}

}  // namespace analyse
