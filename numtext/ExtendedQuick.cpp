#include "ExtendedQuick.h"

namespace numtext::detail {

std::optional<Extended> QuickLn(const Unpacked&) noexcept { return std::nullopt; }
std::optional<Extended> QuickTwoToPowerMinusOne(const Unpacked&) noexcept { return std::nullopt; }

}  // namespace numtext::detail
