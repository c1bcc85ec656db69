#include <analysis/Constants.h>

namespace analysis {

const Constants* ConstantsByName(std::string_view name) noexcept {
    for (const Constants* constants : AllConstants)
        if (constants->name == name) return constants;
    return nullptr;
}

}  // namespace analysis
