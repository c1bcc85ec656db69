#include <numtext/ExtendedFunctions.h>

#include "ExtendedAccurate.h"
#include "ExtendedQuick.h"

namespace numtext {
namespace {

using detail::Unpacked;
using u128 = unsigned __int128;

}  // namespace

Extended Ln(Extended value) noexcept {
    const Unpacked x = detail::Unpack(value);
    if (detail::IsSpecialOperand(x)) return detail::PropagateNaN(x, x);
    if (x.kind == Unpacked::Zero) {
        RaiseFloatFlags(ZeroDivideFlag);
        return detail::Infinity(true);
    }
    if (x.negative) return detail::Invalid();
    if (x.kind == Unpacked::Inf) return value;
    const Unpacked n = detail::Normalised(x);
    if (n.significand == std::uint64_t{1} << 63) {  // 2^p: ln2 · p, one product rounded
        const int power = n.exponent + 63;
        if (power == 0) return detail::Zero(false);
        const Unpacked ln2 = detail::Unpack(constants::Ln2);
        const auto magnitude = static_cast<std::uint64_t>(power < 0 ? -power : power);
        return detail::Round(power < 0, ln2.exponent, static_cast<u128>(ln2.significand) * magnitude);
    }
    if (const auto quick = detail::QuickLn(n)) return *quick;
    return detail::AccurateLn(n);
}

Extended TwoToPowerMinusOne(Extended value) noexcept {
    const Unpacked f = detail::Unpack(value);
    if (detail::IsSpecialOperand(f)) return detail::PropagateNaN(f, f);
    if (f.kind == Unpacked::Zero) return value;
    if (f.kind == Unpacked::Inf) return f.negative ? Extended(-1.0) : value;
    const Unpacked n = detail::Normalised(f);
    if (const auto quick = detail::QuickTwoToPowerMinusOne(n)) return *quick;
    return detail::AccurateTwoToPowerMinusOne(n);
}

}  // namespace numtext
