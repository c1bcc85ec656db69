#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

#include <utility>

namespace numtext {

// Out of line, so that the return address lies at the place that raises.
__attribute__((noinline)) Exception::Exception(std::string message)
    : message_(std::move(message)), address_(__builtin_return_address(0)) {}

void ResetFloatUnitAfter(const Exception& failure) noexcept {
    if (dynamic_cast<const EExternal*>(&failure)) ResetFloatUnit();
}

std::string MessageWithPeriod(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace numtext
