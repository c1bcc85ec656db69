// The two transcendental steps of the rate formulas, each defined as one exact
// value rounded once (to nearest, ties to even), so that every target gives the
// same bits:
//
//   Ln(x)                  = RN(ln2 · log2 x), ln2 the extended value nearest
//                            ln 2 (3FFE:B17217F7D1CF79AC) and log2 x exact
//   TwoToPowerMinusOne(f)  = RN(2^f − 1), meant for |f| ≤ 1/2
//
// These are the values the x87's fyl2x (after fldln2) and f2xm1 approximate;
// the processors differ from them in the last bit of a few per cent of cases.
// Flags as for + − × ÷ (Extended.h):
//   Ln: x < 0 (−∞ included) invalid → default NaN; x = ±0 zero divide → −∞;
//       +∞ → +∞; x = 1 → +0 exactly; x = 2^n → RN(ln2 · n), exact or inexact
//       as that product is; any other x inexact.
//   TwoToPowerMinusOne: ±0 → itself; +∞ → +∞; −∞ → −1; any other f inexact,
//       with underflow where the result is tiny (f below about 2^−16381).
//   Ln(2) → 3FFE:B17217F7D1CF79AC, Ln(4) → 3FFF:B17217F7D1CF79AC
//   TwoToPowerMinusOne(0.5) → 3FFD:D413CCCFE7799211
//   TwoToPowerMinusOne(3FFE:B8AA3B295C17F0BC) → 3FFE:A61298E1E069BC97
//
// Each first tries a quick approximation good to about 120 bits and rounds it
// when its error bound cannot change the rounding; otherwise it computes again
// in multiple precision, raising the precision until the rounding is certain.
#pragma once

#include <numtext/Extended.h>

namespace numtext {

Extended Ln(Extended x) noexcept;
Extended TwoToPowerMinusOne(Extended f) noexcept;

}  // namespace numtext
