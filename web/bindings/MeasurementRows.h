// The measurement table's rows as the page holds them, and what the fit makes of
// them: a row with both cells good and not left out is fitted; a row with a bad
// cell is named by its number and fitted not at all; a blank row is nothing.
#pragma once

#include <analysis/FitInput.h>
#include <analysis/Point.h>

#include <string>
#include <vector>

namespace web {

struct MeasurementRow {
    std::string temperature;  // T in °C, as typed
    std::string rate;         // k in L/(mol·s), as typed
    bool excluded = false;    // left out of the fit by the user

    // Both cells empty or spaces only.
    bool IsBlank() const;
};

bool IsBlankCell(const std::string& cell);

struct CheckedRow {
    analysis::CellValue temperature;  // blank rows: both without value and error
    analysis::CellValue rate;
};

struct TablePoints {
    std::vector<analysis::Point> fitted;  // in table order
    std::vector<int> plottedRows;         // the rows of good points, left out ones included
    int excluded = 0;                     // good rows left out by the user
    std::vector<int> badRows;             // rows with a bad cell, from 0
};

std::vector<CheckedRow> CheckRows(const std::vector<MeasurementRow>& rows, char separator);
TablePoints PointsOf(const std::vector<MeasurementRow>& rows, const std::vector<CheckedRow>& checked);

}  // namespace web
