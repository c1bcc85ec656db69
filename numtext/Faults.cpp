#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

#include <utility>

namespace numtext {

// Out of line, so that the return address lies at the place that raises.
// WebAssembly has no code addresses to name; asking for one there costs a
// parse of the whole module at every start.
__attribute__((noinline)) Exception::Exception(std::string message)
#ifdef __EMSCRIPTEN__
    : message_(std::move(message)), address_(nullptr) {}
#else
    : message_(std::move(message)), address_(__builtin_return_address(0)) {}
#endif

void ResetFloatUnitAfter(const Exception& failure) noexcept {
    if (dynamic_cast<const EExternal*>(&failure)) ResetFloatUnit();
}

std::string MessageWithPeriod(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace numtext
