#include "TableSession.h"

#include <algorithm>
#include <iterator>

namespace web {

namespace {

constexpr int EmptyRows = 3;  // an empty table shows this many rows to type in

}  // namespace

TableSession::TableSession(char separator) : rows_(EmptyRows), checked_(EmptyRows), separator_(separator) {}

void TableSession::Apply(const Step& step, bool forward) {
    const std::vector<MeasurementRow>& removed = forward ? step.before : step.after;
    const std::vector<MeasurementRow>& inserted = forward ? step.after : step.before;
    const TableUnits& units = forward ? step.unitsAfter : step.unitsBefore;
    const char separator = forward ? step.separatorAfter : step.separatorBefore;
    const bool reread = units != units_ || separator != separator_;
    units_ = units;
    separator_ = separator;

    const auto at = rows_.begin() + step.at;
    rows_.insert(rows_.erase(at, at + static_cast<std::ptrdiff_t>(removed.size())), inserted.begin(), inserted.end());
    const auto checkedAt = checked_.begin() + step.at;
    checked_.insert(checked_.erase(checkedAt, checkedAt + static_cast<std::ptrdiff_t>(removed.size())),
                    inserted.size(), CheckedRow{});
    if (reread)
        for (std::size_t row = 0; row < rows_.size(); ++row) checked_[row] = CheckRow(rows_[row], units_, separator_);
    else
        for (std::size_t i = 0; i < inserted.size(); ++i)
            checked_[step.at + i] = CheckRow(rows_[step.at + i], units_, separator_);
}

void TableSession::Push(Step step) {
    typing_.reset();
    Apply(step, true);
    undo_.push_back(std::move(step));
    redo_.clear();
}

void TableSession::TypeCell(int row, Cell cell, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    if (typing_ == std::pair(row, cell) && !undo_.empty()) {
        rows_[row].Text(cell) = text;
        undo_.back().after.front() = rows_[row];
        checked_[row] = CheckRow(rows_[row], units_, separator_);
        return;
    }
    MeasurementRow typed = rows_[row];
    typed.Text(cell) = text;
    Replace(row, 1, {typed});
    typing_ = std::pair(row, cell);
}

void TableSession::EndTyping() { typing_.reset(); }

void TableSession::Replace(int at, int count, std::vector<MeasurementRow> rows, const TableUnits& units, char separator) {
    at = std::clamp(at, 0, static_cast<int>(rows_.size()));
    count = std::clamp(count, 0, static_cast<int>(rows_.size()) - at);
    std::vector<MeasurementRow> before(rows_.begin() + at, rows_.begin() + at + count);
    // A table keeps a row to type in.
    if (static_cast<int>(rows_.size()) - count + static_cast<int>(rows.size()) == 0) rows.emplace_back();
    Push({at, std::move(before), std::move(rows), units_, units, separator_, separator});
}

void TableSession::SetExcluded(int row, bool excluded) {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || rows_[row].excluded == excluded) return;
    MeasurementRow changed = rows_[row];
    changed.excluded = excluded;
    Replace(row, 1, {changed});
}

void TableSession::SetUnitsAndSeparator(const TableUnits& units, char separator) {
    if (units == units_ && separator == separator_) return;
    Replace(0, 0, {}, units, separator);
}

bool TableSession::Undo() {
    typing_.reset();
    if (undo_.empty()) return false;
    Apply(undo_.back(), false);
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return true;
}

bool TableSession::Redo() {
    typing_.reset();
    if (redo_.empty()) return false;
    Apply(redo_.back(), true);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

}  // namespace web
