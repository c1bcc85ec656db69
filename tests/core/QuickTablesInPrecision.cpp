#include "QuickTablesInPrecision.h"

#include <numtext/Extended.h>

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

namespace {

using numtext::detail::QuickTables;
using Float = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<256, boost::multiprecision::digit_base_2>, boost::multiprecision::et_off>;

unsigned __int128 Unsigned(const Float& value, int fractionBits) {
    const Float scaled = round(ldexp(value, fractionBits));
    const Float high = floor(ldexp(scaled, -64));
    const Float low = scaled - ldexp(high, 64);
    return (static_cast<unsigned __int128>(high.convert_to<std::uint64_t>()) << 64) | low.convert_to<std::uint64_t>();
}

__int128 Signed(const Float& value, int fractionBits) {
    const auto magnitude = static_cast<__int128>(Unsigned(abs(value), fractionBits));
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace

QuickTables QuickTablesInPrecision() {
    QuickTables t{};
    const Float ln2 = boost::math::constants::ln_two<Float>();
    for (int k = QuickTables::LnFirst; k <= QuickTables::LnLast; ++k)
        t.lnMinusLnDivisor[k - QuickTables::LnFirst] = Signed(-log(Float(QuickTables::LnDivisor(k)) / 65536), 126);
    for (int i = 0; i < 16; ++i) t.lnSeries[i] = Signed(Float(1) / (i + 1), 126);
    Float factorial = 1;
    for (int i = 0; i < 12; ++i) {
        factorial *= i + 1;
        t.expSeries[i] = Signed(1 / factorial, 126);
    }
    for (int j = -64; j <= 64; ++j) t.twoToJOver128[j + 64] = Signed(exp(ln2 * j / 128), 126);
    t.ln2Q128 = Unsigned(ln2, 128);
    const numtext::Extended ln2Rounded = numtext::constants::Ln2;
    const Float ln2Extended = ldexp(Float(ln2Rounded.Significand()), (ln2Rounded.SignAndExponent() & 0x7FFF) - 16383 - 63);
    t.ln2Ratio = Unsigned(ln2Extended / ln2, 127);
    return t;
}
