// The window's side of the core's result texts (analysis/ResultText.h,
// analysis/CopiedText.h): the window composes none of its own; it hands the core
// its points and fits and shows the UTF-8 that comes back (chart::Utf8Text).
#pragma once

#include "TableFit.h"

#include <analysis/MeasurementDocument.h>

namespace analyse {

// The table's points as the core's texts count them.
analysis::DocumentPoints DocumentPointsOf(const TablePoints& points);

}  // namespace analyse
