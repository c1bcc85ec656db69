// The measurement table the analysis page shows, held on the core's side: the
// rows as typed, their units and decimal separator, every cell's verdict, and
// the undo history. The page sends edits and asks for the rows it draws, so a
// table of 100,000 rows crosses to the page only as far as it is seen, and an
// edit reads only the rows it changed.
//
// Every edit is one undo step: a cell's typing until it ends (EndTyping), a
// paste, an opened file, a change of units or separator, a row inserted or
// deleted, a point left out or taken back. A step replaces a run of rows by
// others (and may change units and separator), so undoing it puts the old run
// back without copying the rest of the table.
#pragma once

#include "MeasurementRows.h"

#include <optional>
#include <string>
#include <vector>

namespace web {

class TableSession {
public:
    explicit TableSession(char separator);

    const std::vector<MeasurementRow>& Rows() const { return rows_; }
    const std::vector<CheckedRow>& Checked() const { return checked_; }
    const TableUnits& Units() const { return units_; }
    char Separator() const { return separator_; }

    // Typing into one cell: the first call opens an undo step, the next ones of
    // the same cell extend it until EndTyping or any other edit.
    void TypeCell(int row, Cell cell, const std::string& text);
    void EndTyping();

    // Rows [at, at + count) replaced by `rows`, with the units and separator
    // the step leaves behind.
    void Replace(int at, int count, std::vector<MeasurementRow> rows, const TableUnits& units, char separator);
    void Replace(int at, int count, std::vector<MeasurementRow> rows) { Replace(at, count, std::move(rows), units_, separator_); }
    void SetExcluded(int row, bool excluded);
    void SetUnitsAndSeparator(const TableUnits& units, char separator);

    bool Undo();
    bool Redo();

private:
    struct Step {
        int at;
        std::vector<MeasurementRow> before, after;
        TableUnits unitsBefore, unitsAfter;
        char separatorBefore, separatorAfter;
    };

    void Apply(const Step& step, bool forward);
    void Push(Step step);

    std::vector<MeasurementRow> rows_;
    std::vector<CheckedRow> checked_;
    TableUnits units_;
    char separator_ = '.';
    std::vector<Step> undo_, redo_;
    std::optional<std::pair<int, Cell>> typing_;  // the cell whose typing the last step holds
};

}  // namespace web
