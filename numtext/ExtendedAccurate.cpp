#include "ExtendedAccurate.h"

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/expm1.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

namespace numtext::detail {
namespace {

template <unsigned Bits>
using Float = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<Bits, boost::multiprecision::digit_base_2>,
    boost::multiprecision::et_off>;

template <class F>
F ToFloat(const Unpacked& x) {
    const F magnitude = ldexp(F(x.significand), x.exponent);
    return x.negative ? -magnitude : magnitude;
}

// The magnitude's leading 128 bits m, as m · 2^e.
template <class F>
u128 Leading128(const F& value, int& e) {
    const F fraction = frexp(abs(value), &e);  // in [1/2, 1)
    const F high = floor(ldexp(fraction, 64));
    const F low = floor(ldexp(fraction, 128) - ldexp(high, 64));
    e -= 128;
    return (static_cast<u128>(high.template convert_to<std::uint64_t>()) << 64) |
           low.template convert_to<std::uint64_t>();
}

// The library's results at 256 bits and more are good to a few units in their
// last place, far below one unit of the 128-bit truncation, so two units of it
// bound the error.
template <class F>
std::optional<Extended> RoundIfDecided(const F& value) {
    int e = 0;
    const u128 m = Leading128(value, e);
    return detail::RoundIfDecided(value < 0, e, m, 2);
}

template <class F>
F LnTimesLn2Ratio(const Unpacked& x) {  // ln2 · log2 x = ln x · (ln2 / ln 2)
    const Unpacked ln2 = Unpack(constants::Ln2);
    return log(ToFloat<F>(x)) * (ToFloat<F>(ln2) / boost::math::constants::ln_two<F>());
}

template <class F>
F TwoToPowerMinusOneOf(const Unpacked& f) {
    return boost::math::expm1(ToFloat<F>(f) * boost::math::constants::ln_two<F>());
}

// Ziv's loop: more precision until the rounding is certain. 256 bits decide
// every case met so far; the wider ones are there for the case nobody has met.
template <template <class> class Value>
Extended RoundedOnce(const Unpacked& x) {
    if (const auto r = RoundIfDecided(Value<Float<256>>::Of(x))) return *r;
    if (const auto r = RoundIfDecided(Value<Float<512>>::Of(x))) return *r;
    const auto wide = Value<Float<2048>>::Of(x);
    if (const auto r = RoundIfDecided(wide)) return *r;
    int e = 0;
    const u128 m = Leading128(wide, e);
    return Round(wide < 0, e, m | 1);
}

template <class F>
struct LnValue {
    static F Of(const Unpacked& x) { return LnTimesLn2Ratio<F>(x); }
};

template <class F>
struct TwoToPowerMinusOneValue {
    static F Of(const Unpacked& f) { return TwoToPowerMinusOneOf<F>(f); }
};

}  // namespace

Extended AccurateLn(const Unpacked& x) noexcept { return RoundedOnce<LnValue>(x); }

Extended AccurateTwoToPowerMinusOne(const Unpacked& f) noexcept { return RoundedOnce<TwoToPowerMinusOneValue>(f); }

}  // namespace numtext::detail
