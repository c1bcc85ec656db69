// The columns of the texts that table, batch and fit read and write.
//
// Read: columns are separated by a tab or ";", and by "," only where the decimal
// separator is "." (under "," the comma belongs to the numbers).
// Written: by a tab; with --csv by ";" where the decimal separator is ",", as
// German spreadsheets expect, and by "," where it is ".".
//
//   SplitColumns("80;-50; 25", ',')    → "80", "-50", " 25"
//   SplitColumns("80,-50\t25", '.')    → "80", "-50", "25"
//   SplitColumns("1,5\t2", ',')        → "1,5", "2"
//   OutputColumnSeparator(false, ',')  → '\t'
//   OutputColumnSeparator(true, ',')   → ';'      (true, '.') → ','
#pragma once

#include <string_view>
#include <vector>

namespace cli {

inline bool IsColumnSeparator(char c, char decimalSeparator) noexcept {
    return c == '\t' || c == ';' || (c == ',' && decimalSeparator == '.');
}

// The columns of `line`, into `columns` (emptied first; its storage is reused, so
// a loop over many lines allocates nothing once it has seen the widest).
void SplitColumns(std::string_view line, char decimalSeparator, std::vector<std::string_view>& columns);

char OutputColumnSeparator(bool csv, char decimalSeparator) noexcept;

}  // namespace cli
