#include "MeasurementTable.h"

#include "TableUnits.h"

#include <ui/failures/Catching.h>
#include <ui/failures/ShownText.h>

#include <analysis/InputError.h>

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

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The text of a cell other than "Im Fit".
QString MeasurementRow::*TextOf(MeasurementTable::Column column) {
    static constexpr QString MeasurementRow::*texts[] = {&MeasurementRow::temperature, &MeasurementRow::rate,
                                                         &MeasurementRow::rateUncertainty,
                                                         &MeasurementRow::temperatureUncertainty};
    return texts[column];
}

// A blank uncertainty where other rows have one.
const analysis::CellValue MissingRateUncertainty{std::nullopt, "u(k) fehlt: hat eine Zeile u(k), braucht jede eine"};
const analysis::CellValue MissingTemperatureUncertainty{std::nullopt,
                                                        "u(T) fehlt: hat eine Zeile u(T), braucht jede eine"};

// A cell's text as the table shows it: whole up to ShownCellLength characters,
// else its beginning and end round "…".
constexpr qsizetype ShownCellLength = 20;
QString ShownCell(const QString& text) {
    if (text.size() <= ShownCellLength) return text;
    return text.left(ShownCellLength / 2) + QStringLiteral("…") + text.right(ShownCellLength / 2 - 1);
}

}  // namespace

// The one undo step of the table: some rows replaced by others.
class ReplaceRowsCommand : public QUndoCommand {
public:
    ReplaceRowsCommand(MeasurementTable& table, int first, int count, std::vector<MeasurementRow> rows,
                       const QString& what)
        : QUndoCommand(what), table_(table), first_(first), count_(count), after_(std::move(rows)) {}

    void redo() override { before_ = table_.Replace(first_, count_, after_); }
    void undo() override { table_.Replace(first_, static_cast<int>(after_.size()), before_); }

private:
    MeasurementTable& table_;
    int first_;
    int count_;
    std::vector<MeasurementRow> after_;
    std::vector<MeasurementRow> before_;
};

// A change of what the cells are read with (their units, the decimal
// separator): `Replace` puts its value in place, reads every cell anew and
// returns the value it replaced, so undo and redo are the same swap.
template <class Value, Value (MeasurementTable::*Replace)(Value)>
class ReadingCommand : public QUndoCommand {
public:
    ReadingCommand(MeasurementTable& table, Value value, const QString& what)
        : QUndoCommand(what), table_(table), other_(std::move(value)) {}

    void redo() override { other_ = (table_.*Replace)(std::move(other_)); }
    void undo() override { other_ = (table_.*Replace)(std::move(other_)); }

private:
    MeasurementTable& table_;
    Value other_;  // what the table does not read with now
};

MeasurementTable::MeasurementTable(FailureReceiver& failures, char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), failures_(failures), separator_(decimalSeparator) {}

int MeasurementTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + 1;
}

int MeasurementTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant MeasurementTable::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (row >= static_cast<int>(rows_.size())) return {};  // the row to type into
    const MeasurementRow& measurement = rows_[row];
    const auto column = static_cast<Column>(index.column());
    if (column == FitColumn) {
        const bool invalid = IsBad(row, TemperatureColumn) || IsBad(row, RateColumn) || IsBad(row, RateUncertaintyColumn)
                         || IsBad(row, TemperatureUncertaintyColumn);
        if (role == Qt::CheckStateRole) return measurement.excluded || invalid ? Qt::Unchecked : Qt::Checked;
        if (role == Qt::ToolTipRole)
            return invalid ? QStringLiteral("ungültig, nicht im Fit")
                           : measurement.excluded ? QStringLiteral("ausgelassen") : QStringLiteral("im Fit");
        return {};
    }
    const QString& text = measurement.*TextOf(column);
    switch (role) {
    case Qt::DisplayRole:
        // A cell can hold a megabyte; its column must stay narrow enough for "Im Fit".
        return ShownCell(text);
    case Qt::EditRole:
        return text;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (IsBad(row, column)) return ShownText(Text(Check(row, column).error));
        return {};
    case Qt::BackgroundRole:
        if (IsBad(row, column)) return QBrush(BadCellColour);
        return {};
    case Qt::DecorationRole:
        if (!IsBad(row, column)) return {};
        if (warning_.isNull()) warning_ = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return warning_;
    case Qt::ForegroundRole:
        if (measurement.excluded) return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

QVariant MeasurementTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical)
        return section < static_cast<int>(rows_.size()) ? QString::number(section + 1) : QStringLiteral("*");
    if (section == FitColumn) return QStringLiteral("Im Fit");
    return ColumnTitle(static_cast<UnitColumn>(section), units_);
}

Qt::ItemFlags MeasurementTable::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() != FitColumn) return flags | Qt::ItemIsEditable;
    if (index.row() < static_cast<int>(rows_.size())) return flags | Qt::ItemIsUserCheckable;
    return flags;
}

bool MeasurementTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    bool taken = false;
    RunCatching(failures_, this, [&] {
        const int row = index.row();
        if (index.column() == FitColumn && role == Qt::CheckStateRole && row < static_cast<int>(rows_.size())) {
            SetExcluded(row, value.value<Qt::CheckState>() != Qt::Checked);
            taken = true;
        } else if (index.column() != FitColumn && role == Qt::EditRole) {
            // Leaving a cell unchanged (the row to type into: empty) is no edit.
            const QString text = value.toString();
            if (text != data(index, Qt::EditRole).toString())
                SetCells(row, static_cast<Column>(index.column()), {{text}}, QStringLiteral("Eingabe"));
            taken = true;
        }
    });
    return taken;
}

const analysis::CellValue& MeasurementTable::Check(int row, Column column) const {
    const RowCheck& check = checks_[row];
    const auto uncertainty = [&](const analysis::CellValue& cell, Column blankColumn, bool needed,
                                 const analysis::CellValue& missing) -> const analysis::CellValue& {
        return needed && MeasurementRow::IsBlank(rows_[row].*TextOf(blankColumn)) ? missing : cell;
    };
    switch (column) {
    case TemperatureColumn: return check.temperature;
    case RateColumn: return check.rate;
    case RateUncertaintyColumn:
        return uncertainty(check.rateUncertainty, column, HasRateUncertainties(), MissingRateUncertainty);
    default:
        return uncertainty(check.temperatureUncertainty, column, HasTemperatureUncertainties(),
                           MissingTemperatureUncertainty);
    }
}

bool MeasurementTable::IsBad(int row, Column column) const {
    if (rows_[row].IsBlank()) return false;
    const analysis::CellValue& check = Check(row, column);
    return !check.value && !check.error.empty();
}

QString MeasurementTable::CellMessage(int row, Column column) const {
    if (row >= static_cast<int>(rows_.size()) || column == FitColumn || !IsBad(row, column)) return {};
    return Text(analysis::InputError(row + 1, column + 1, Check(row, column).error).Message());
}

int MeasurementTable::SetCells(int row, Column column, const QList<QStringList>& block, const QString& what) {
    std::vector<MeasurementRow> rows;
    int notTaken = 0;
    for (qsizetype line = 0; line < block.size(); ++line) {
        const std::size_t at = row + line;
        MeasurementRow changed = at < rows_.size() ? rows_[at] : MeasurementRow{};
        for (qsizetype cell = 0; cell < block[line].size(); ++cell) {
            const int target = column + static_cast<int>(cell);
            const QString& text = block[line][cell];
            if (target < FitColumn) changed.*TextOf(static_cast<Column>(target)) = text;
            else if (target == FitColumn && (text == u"ja" || text == u"nein")) changed.excluded = text == u"nein";
            else if (!text.isEmpty()) ++notTaken;
        }
        rows.push_back(std::move(changed));
    }
    const int replaced = std::clamp(static_cast<int>(rows_.size()) - row, 0, static_cast<int>(block.size()));
    Push(row, replaced, std::move(rows), what);
    return notTaken;
}

void MeasurementTable::InsertRows(int row, int count) {
    Push(std::min(row, static_cast<int>(rows_.size())), 0, std::vector<MeasurementRow>(count),
         QStringLiteral("Zeilen einfügen"));
}

void MeasurementTable::RemoveRows(int row, int count) {
    const int removed = std::clamp(static_cast<int>(rows_.size()) - row, 0, count);
    if (removed > 0) Push(row, removed, {}, QStringLiteral("Zeilen löschen"));
}

void MeasurementTable::SetExcluded(int row, bool excluded) {
    if (rows_[row].excluded == excluded) return;
    MeasurementRow changed = rows_[row];
    changed.excluded = excluded;
    Push(row, 1, {changed}, excluded ? QStringLiteral("Punkt auslassen") : QStringLiteral("Punkt aufnehmen"));
}

void MeasurementTable::SetAllRows(std::vector<MeasurementRow> rows, const QString& what) {
    Push(0, static_cast<int>(rows_.size()), std::move(rows), what);
}

void MeasurementTable::SetDecimalSeparator(char separator) {
    if (separator != separator_)
        undo_.push(new ReadingCommand<char, &MeasurementTable::ReadWith>(*this, separator,
                                                                          QStringLiteral("Dezimaltrennzeichen ändern")));
}

void MeasurementTable::SetUnits(const analysis::WrittenUnits& units, const QString& what) {
    if (SameUnits(units, units_)) return;
    undo_.push(new ReadingCommand<analysis::WrittenUnits, &MeasurementTable::ReplaceUnits>(*this, units, what));
}

MeasurementTable::RowCheck MeasurementTable::CheckRow(const MeasurementRow& row, char separator,
                                                      const analysis::WrittenUnits& units) {
    RowCheck check{analysis::ReadTemperature(row.temperature.toStdString(), separator, units.temperature),
                   analysis::ReadRate(row.rate.toStdString(), separator, units.rate), {}, {}};
    // A relative u(k) is checked against k; where k is bad, the row is anyway.
    if (!MeasurementRow::IsBlank(row.rateUncertainty))
        check.rateUncertainty = analysis::ReadRateUncertainty(row.rateUncertainty.toStdString(), separator,
                                                              check.rate.value.value_or(1), units.rate,
                                                              units.relativeRateUncertainty);
    if (!MeasurementRow::IsBlank(row.temperatureUncertainty))
        check.temperatureUncertainty =
            analysis::ReadTemperatureUncertainty(row.temperatureUncertainty.toStdString(), separator);
    return check;
}

analysis::WrittenUnits MeasurementTable::ReplaceUnits(analysis::WrittenUnits units) {
    std::swap(units_, units);
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    CheckEveryRow();
    return units;
}

void MeasurementTable::CountUncertainRows(const std::vector<MeasurementRow>& rows, int sign) {
    for (const MeasurementRow& row : rows) {
        uncertainRows_[0] += sign * !MeasurementRow::IsBlank(row.rateUncertainty);
        uncertainRows_[1] += sign * !MeasurementRow::IsBlank(row.temperatureUncertainty);
    }
}

void MeasurementTable::Push(int first, int count, std::vector<MeasurementRow> rows, const QString& what) {
    undo_.push(new ReplaceRowsCommand(*this, first, count, std::move(rows), what));
}

std::vector<MeasurementRow> MeasurementTable::Replace(int first, int count, std::vector<MeasurementRow> rows) {
    std::vector<RowCheck> checks;
    std::transform(rows.begin(), rows.end(), std::back_inserter(checks),
                   [this](const MeasurementRow& row) { return CheckRow(row, separator_, units_); });
    const auto begin = rows_.begin() + first;
    std::vector<MeasurementRow> replaced(begin, begin + count);
    // Counted by the rows that change: an edit costs what it changes, not what the table holds.
    const std::array<int, 2> uncertainBefore = uncertainRows_;
    CountUncertainRows(replaced, -1);
    CountUncertainRows(rows, +1);
    const int kept = std::min(count, static_cast<int>(rows.size()));
    // Rows changed in place, then rows added or taken away at the end of the range.
    std::copy_n(rows.begin(), kept, begin);
    std::copy_n(checks.begin(), kept, checks_.begin() + first);
    if (kept > 0) emit dataChanged(index(first, 0), index(first + kept - 1, ColumnCount - 1));
    const int added = static_cast<int>(rows.size()) - kept;
    const int at = first + kept;
    if (added > 0 && at == static_cast<int>(rows_.size())) {
        // Rows typed or pasted into the row to type into: that row (and the
        // empty ones below it, as the view sees them) takes them, new rows to
        // type into come after. The view's current cell stays in the row the
        // user typed in, so Tab goes on to its k.
        beginInsertRows({}, at + 1, at + added);
        rows_.insert(rows_.end(), rows.begin() + kept, rows.end());
        checks_.insert(checks_.end(), checks.begin() + kept, checks.end());
        endInsertRows();
        emit dataChanged(index(at, 0), index(at + added - 1, ColumnCount - 1));
    } else if (added > 0) {
        beginInsertRows({}, at, at + added - 1);
        rows_.insert(rows_.begin() + at, rows.begin() + kept, rows.end());
        checks_.insert(checks_.begin() + at, checks.begin() + kept, checks.end());
        endInsertRows();
    } else if (count > kept) {
        beginRemoveRows({}, first + kept, first + count - 1);
        rows_.erase(rows_.begin() + first + kept, rows_.begin() + first + count);
        checks_.erase(checks_.begin() + first + kept, checks_.begin() + first + count);
        endRemoveRows();
    }
    // Whether every row needs an uncertainty can change with any row: all are shown anew then.
    if ((uncertainBefore[0] > 0) != (uncertainRows_[0] > 0) || (uncertainBefore[1] > 0) != (uncertainRows_[1] > 0))
        emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()), ColumnCount - 1));
    // The rows' numbers change from the first row added or taken away on; the
    // row to type into gets its number when rows come after it.
    if (added != 0 || count != kept) emit headerDataChanged(Qt::Vertical, first, static_cast<int>(rows_.size()));
    emit Changed();
    return replaced;
}

char MeasurementTable::ReadWith(char separator) {
    const char replaced = std::exchange(separator_, separator);
    CheckEveryRow();
    return replaced;
}

void MeasurementTable::CheckEveryRow() {
    std::transform(rows_.begin(), rows_.end(), checks_.begin(),
                   [this](const MeasurementRow& row) { return CheckRow(row, separator_, units_); });
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, ColumnCount - 1));
    emit Changed();
}

}  // namespace analyse
