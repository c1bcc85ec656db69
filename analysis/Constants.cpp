#include <analysis/Constants.h>

#include <analysis/InputError.h>

#include <string>

#include <calc/RateFormulas.h>

#include <type_traits>

namespace analysis {
namespace {

// Whether `value` is the double nearest to the calculator's extended constant:
// its exact extended value then lies within half a double's last place (2^10
// units of the extended significand) of it. Written for the calculator's
// Extended as a built-in long double and as a class with its bits.
template <typename Extended>
constexpr bool IsNearestDouble(const Extended& extended, double value) {
    if constexpr (std::is_floating_point_v<Extended>) {
        return static_cast<double>(extended) == value;
    } else {
        const Extended exact(value);  // exact: every double is an extended value
        const auto a = exact.Significand(), b = extended.Significand();
        return exact.SignAndExponent() == extended.SignAndExponent() && (a > b ? a - b : b - a) <= (1u << 10);
    }
}

// The analysis's default set must be the window's, or a fit would not agree
// with the panels it is checked against.
static_assert(IsNearestDouble(calc::CelsiusOffset, CelsiusOffset));
static_assert(IsNearestDouble(calc::GasConstant, ArdelvikConstants.gasConstant));
static_assert(IsNearestDouble(calc::LnBoltzmannOverPlanck, ArdelvikConstants.lnBoltzmannOverPlanck));

}  // namespace

const Constants* ConstantsByName(std::string_view name) noexcept {
    for (const Constants* constants : AllConstants)
        if (constants->name == name) return constants;
    return nullptr;
}

const Constants& ConstantsNamed(std::string_view name) {
    if (const Constants* constants = ConstantsByName(name)) return *constants;
    std::string names;
    for (const Constants* known : AllConstants) names += (names.empty() ? "" : ", ") + std::string(known->name);
    throw InputError(0, 0, "'" + std::string(name) + "' gibt es nicht; möglich: " + names);
}

}  // namespace analysis
