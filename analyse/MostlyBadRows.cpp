#include "MostlyBadRows.h"

namespace analyse {

std::vector<analysis::MethodFit> NoFits(std::span<const analysis::Method> methods, std::string_view reason) {
    std::vector<analysis::MethodFit> fits;
    for (analysis::Method method : methods) fits.push_back({method, std::nullopt, std::string(reason)});
    return fits;
}

}  // namespace analyse
