// The constants of the quick path of Ln and TwoToPowerMinusOne in fixed point:
// Qn means a signed integer of value · 2^n. Their values are those the
// definitions below give in multiple precision, rounded; the tests compute them
// so (tests/core/QuickTablesInPrecision.h) and print_quick_tables writes the
// file the library carries them in (ExtendedQuickTablesData.inc).
#pragma once

#include <cstdint>

namespace numtext::detail {

struct QuickTables {
    // The logarithm divides its argument's m in [1/√2, √2) by c = LnDivisor(k)/2^16,
    // k = round(256 m), a short binary number near 1/m.
    static constexpr int LnFirst = 181, LnLast = 362;
    static constexpr std::uint32_t LnDivisor(int k) { return ((1u << 24) + static_cast<unsigned>(k) / 2) / k; }

    __int128 lnMinusLnDivisor[LnLast - LnFirst + 1];  // −ln c, Q126
    __int128 lnSeries[16];                            // 1/(i + 1): ln(1 + r)/r = Σ (−r)^i/(i + 1), Q126
    __int128 expSeries[12];                           // 1/(i + 1)!: (e^t − 1)/t = Σ t^i/(i + 1)!, Q126
    __int128 twoToJOver128[129];                      // 2^(j/128), j = −64..64, Q126
    unsigned __int128 ln2Q128;                        // ln 2, unsigned Q128
    unsigned __int128 ln2Ratio;                       // ln2 (the extended value) / ln 2, unsigned Q127
};

const QuickTables& Tables();

}  // namespace numtext::detail
