// A table most of whose rows are bad holds no measurement series the fit of
// the rest could stand for: most likely its cells were written with the other
// decimal separator, or pasted into the wrong column. Then the window shows no
// fit at all, and says why in its place, in the results and the status line.
// "Most" is more than half of the rows that are not blank:
//   6 bad of 8 under "," → "6 von 8 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt Komma) und Zellen prüfen"
//   4 bad of 8           → empty: the 4 good rows are fitted, the bad ones marked
#pragma once

#include "TableFit.h"

#include <analysis/Fit.h>

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace analyse {

std::optional<QString> MostlyBadRowsWarning(const TablePoints& points, char decimalSeparator);

// Each of `methods` without a fit, `reason` being why.
std::vector<analysis::MethodFit> NoFits(std::span<const analysis::Method> methods, const QString& reason);

}  // namespace analyse
