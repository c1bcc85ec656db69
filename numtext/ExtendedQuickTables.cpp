#include "ExtendedQuickTables.h"

namespace numtext::detail {
namespace {

constexpr unsigned __int128 Q(std::uint64_t high, std::uint64_t low) {
    return static_cast<unsigned __int128>(high) << 64 | low;
}
constexpr __int128 S(std::uint64_t high, std::uint64_t low) { return static_cast<__int128>(Q(high, low)); }

// Carried rather than computed when first used: in multiple precision that
// took a few milliseconds of every start on x86-64 and some 40 in a browser.
constexpr QuickTables Carried{
#include "ExtendedQuickTablesData.inc"
};

}  // namespace

const QuickTables& Tables() { return Carried; }

}  // namespace numtext::detail
