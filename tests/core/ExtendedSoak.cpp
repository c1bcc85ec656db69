// The long random run of the extended arithmetic against MPFR, too long for
// every build:   extended_soak [cases per operation, default 10^8] [seed] [operations]
// with the operations as digits: 0 + 1 - 2 * 3 / 4 ln 5 2^f-1 (default all).
// Prints, per operation, the cases run and the differences found (the first
// few in full), and how often Ln and TwoToPowerMinusOne took their slow path.
#include "ExtendedOracle.h"

#include "ExtendedQuick.h"  // the quick path alone, to count where it falls back

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Whether `op` of `x` runs its multiple-precision path: the argument reaches the
// quick approximation (finite, not zero; for ln positive and no power of two)
// and that leaves the rounding open.
bool TakesAccuratePath(oracle::Op op, numtext::Extended x) {
    const numtext::detail::Unpacked u = numtext::detail::Unpack(x);
    if (u.kind != numtext::detail::Unpacked::Finite) return false;
    const numtext::detail::Unpacked n = numtext::detail::Normalised(u);
    if (op == oracle::Op::TwoToPowerMinusOne) return !numtext::detail::QuickTwoToPowerMinusOne(n);
    return !n.negative && n.significand != oracle::Top && !numtext::detail::QuickLn(n);
}

}  // namespace

int main(int argc, char** argv) {
    using oracle::Op;
    using numtext::Extended;
    const long long cases = argc > 1 ? std::atoll(argv[1]) : 100'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string chosen = argc > 3 ? argv[3] : "012345";
    int status = 0;
    for (const Op op : {Op::Add, Op::Subtract, Op::Multiply, Op::Divide, Op::Ln, Op::TwoToPowerMinusOne}) {
        if (chosen.find(char('0' + int(op))) == std::string::npos) continue;
        oracle::Operands operands(seed * 16 + int(op));
        long long differences = 0, slow = 0;
        for (long long i = 0; i < cases; ++i) {
            Extended a, b;
            if (op == Op::Ln) a = operands.LnArgument();
            else if (op == Op::TwoToPowerMinusOne) a = operands.Fraction();
            else b = operands.Near(a = operands.Next());
            const oracle::Result expected = oracle::Reference(op, a, b), ours = oracle::Ours(op, a, b);
            if (op == Op::Ln || op == Op::TwoToPowerMinusOne) slow += TakesAccuratePath(op, a);
            if ((i + 1) % 10'000'000 == 0)
                std::cout << oracle::OpNames[int(op)] << ": " << i + 1 << " cases so far, " << differences
                          << " differences, " << slow << " on the slow path"
                          << std::endl;
            if (ours == expected) continue;
            if (++differences <= 5)
                std::cout << "  " << oracle::Hex(a) << ' ' << oracle::OpNames[int(op)] << ' ' << oracle::Hex(b)
                          << ": " << oracle::Describe(ours) << ", MPFR " << oracle::Describe(expected) << '\n';
        }
        std::cout << oracle::OpNames[int(op)] << ": " << cases << " cases, " << differences << " differences, "
                  << slow << " on the slow path" << std::endl;
        if (differences) status = 1;
    }
    return status;
}
