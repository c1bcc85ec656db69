// Texts into the table, as the analysis window takes them: a file opened, and
// cells pasted. Both read with the decimal separator their numbers plainly use
// (analysis::DecimalSeparatorOf), else with the table's, and say when they
// switched it; a header names the units it sets.
//
//   open "T in K,k in 1/s\n313,4.3e-4\n" under ","  → rows {"313", "4.3e-4"}, K, 1/s,
//        "Die Datei verwendet '.' als Dezimaltrennzeichen; umgestellt."
//   paste "20,5\t1,38E-5\n" under "."               → "20,5", "1,38E-5" where the cell is,
//        "Die eingefügten Zellen verwenden ',' als Dezimaltrennzeichen; umgestellt."
//   paste "T in K\tk in 1/s\n313\t4,3e-4\n"         → whole rows from the cell's row, K and 1/s
//   paste "1\t2\t3\t4\t5\t6\n" into T                → 2 cells not taken, said
// A header the core cannot read throws analysis::InputError naming its place.
#pragma once

#include "TableSession.h"

#include <string>
#include <string_view>

namespace web {

// The rows of a file's bytes (UTF-8 or UTF-16 with its mark) in place of every
// row, as one undo step; the note says what the reading switched, else empty.
std::string OpenTable(TableSession& table, std::string_view bytes);

// `text` pasted at the cell (row, cell), as one undo step; what the status
// line says of it, else empty.
std::string PasteIntoTable(TableSession& table, int row, Cell cell, std::string_view text);

}  // namespace web
