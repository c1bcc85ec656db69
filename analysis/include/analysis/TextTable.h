// A table of texts and its lines padded into columns, for every front end that
// shows a table as plain text (the command line's results, Python's repr):
//
//   AlignedText({{"", "eyring"}, {"ΔH‡ (kJ/mol)", "120,27 ± 0,15"}}) →
//     "               eyring\n"
//     "ΔH‡ (kJ/mol)   120,27 ± 0,15\n"
//
// Widths count code points, so "ΔH‡" is three wide; three spaces stand between
// columns, none at the end of a line.
#pragma once

#include <string>
#include <vector>

namespace analysis {

// Rows of cells; a table's header is its first row.
using TextRows = std::vector<std::vector<std::string>>;

std::string AlignedText(const TextRows& rows);

}  // namespace analysis
