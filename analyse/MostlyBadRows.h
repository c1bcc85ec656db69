// A table most of whose rows are bad holds no measurement series the fit of
// the rest could stand for: most likely its cells were written with the other
// decimal separator, or pasted into the wrong column. Then the window shows no
// fit at all, and says why in its place (analysis::MostlyBadRowsText), in the results and the status line.
#pragma once

#include <analysis/Fit.h>

#include <span>
#include <string_view>
#include <vector>

namespace analyse {

// Each of `methods` without a fit, `reason` being why.
std::vector<analysis::MethodFit> NoFits(std::span<const analysis::Method> methods, std::string_view reason);

}  // namespace analyse
