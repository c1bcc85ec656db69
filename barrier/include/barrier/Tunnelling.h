// Tunnelling corrections κ of a transition-state rate constant, from the
// magnitude of the transition state's imaginary frequency ν̃ in cm⁻¹.
//
// u = h·c·ν̃/(kB·T) is the frequency in units of the thermal energy.
//
// Wigner (1932), the first term of the expansion for a parabolic barrier top:
//   κ = 1 + u²/24
//   WignerKappa(2017.96, 300) → 4.9026        (RMG-Py's test of its Wigner class)
//
// Crossover temperature T_c = h·c·ν̃/(2π·kB): below it tunnelling through the
// barrier dominates over passage near its top, and neither the Wigner expansion
// nor a one-dimensional barrier is a reliable model.
//   CrossoverTemperature(986.79) → 225.96 K
//
// The unsymmetric Eckart barrier (Johnston and Heicklen, J. Phys. Chem. 66
// (1962) 532), fitted to the energies of reactants, transition state and
// products and to ν̃. With E0 the higher of the two wells, ΔV1 = E_TS − E0,
// ΔV2 = E_TS − the lower well, αᵢ = 2π·ΔVᵢ/(h·c·ν̃), ξ = (E − E0)/ΔV1 and
// s = α1^(−1/2) + α2^(−1/2):
//   A = 2√(α1·ξ)/s,  B = 2√((ξ − 1)·α1 + α2)/s,  D = 2√(α1·α2 − π²/4)
//   P(E) = 1 − (cosh(A − B) + cosh D)/(cosh(A + B) + cosh D)
//   κ = e^(β·ΔV1)·β·∫_{E0}^∞ P(E)·e^(−β(E − E0)) dE
// (cos d for cosh D where α1·α2 < π²/4, D = i·d). The difference in P cancels
// catastrophically as written, wherever A + B is large; it is computed as
//   P = 2 sinh A sinh B / (cosh(A + B) + cosh D)
// with every hyperbolic function scaled by e^−(A+B) and, for D = i·d, the
// denominator as (1 − e^−(A+B))² + 4 e^−(A+B) cos²(d/2), a sum of positive
// terms. The integrand is formed in logarithms, e^(log P + β(ΔV1 − (E − E0))),
// so neither e^(βΔV1) nor a cosh overflows while κ itself does not.
//
// The integral is split at the barrier top: tanh-sinh quadrature below it,
// exp-sinh above it (Boost.Math, adaptive, each to 1e-11). In doubles the
// integrand carries a rounding error of a few units of 2^−53 times the size of
// the exponents (β·ΔV1, A + B, D); where that bound and the quadrature's error
// estimate together could exceed 1e-10 of κ, the integral is computed again in
// 50 significant digits (Boost.Multiprecision's cpp_bin_float_50). The result
// states the bound it reached and whether it needed the multiple precision.
//
//   EckartKappa({.alpha1 = 4, .alpha2 = 4}, 8)     → 7.60279  (Johnston–Heicklen print 7.60)
//   Eckart(2017.96, {-295.563, -12.7411, -263.7464} kJ/mol in J/mol, 300 K) → 1.158110e7
//   EckartShapeOf(986.79, {0, 3.3, -13.1} kcal/mol in J/mol)
//       → ΔV1 = 13807 J/mol, ΔV2 = 68618 J/mol, α1 = 7.349, α2 = 36.52
//
// Failures (BarrierError):
//   a frequency ≤ 0 in magnitude, or not finite      → Quantity::Frequency
//     "Die imaginäre Frequenz muss von 0 verschieden sein"
//   energies where the transition state lies at or below a well → Quantity::Energies
//     "Die Energien ergeben keine Barriere: der Übergangszustand (3,3) liegt nicht über
//      den Edukten (0) und den Produkten (-13,1)" (numbers in the unit they were given in,
//      which the caller's texts supply)
//   T ≤ 0 K → Quantity::Temperature
//   κ beyond the double range → Quantity::Frequency
//     "κ nach Eckart liegt außerhalb des Zahlenbereichs (über 1e308)"
//   an integral that misses 1e-10 even in 50 digits → Quantity::Frequency
//     "Das Eckart-Integral erreicht die Genauigkeit 1e-10 nicht"
#pragma once

#include <string_view>

namespace barrier {

inline constexpr double EckartTolerance = 1e-10;  // relative, stated in every output

// u = h·c·ν̃/(kB·T), ν̃ in cm⁻¹ (its magnitude: an imaginary frequency written
// negative, as quantum-chemistry programs print it, is the same frequency).
double ReducedFrequency(double wavenumber, double kelvin);
double CrossoverTemperature(double wavenumber);  // K
double WignerKappa(double wavenumber, double kelvin);

struct EckartShape {
    double alpha1 = 0, alpha2 = 0;  // α1 ≤ α2
    double barrier1 = 0, barrier2 = 0;  // ΔV1, ΔV2 in J/mol (0 when built from α alone)
};

// The shape from ν̃ (cm⁻¹) and the three energies in J/mol. The texts name the
// energies in the caller's unit for the message of a missing barrier.
struct EnergyTexts {
    std::string_view reactants, transitionState, products;
};
EckartShape EckartShapeOf(double wavenumber, double reactants, double transitionState, double products,
                          const EnergyTexts& texts);

struct EckartKappaResult {
    double kappa = 1;
    double relativeError = 0;      // the bound reached, ≤ EckartTolerance
    bool multiplePrecision = false;  // computed in 50 digits
};

// κ of a shape at u (Johnston and Heicklen's Γ*(α1, α2, u*)).
EckartKappaResult EckartKappa(const EckartShape& shape, double reducedFrequency);
EckartKappaResult Eckart(double wavenumber, const EckartShape& shape, double kelvin);

}  // namespace barrier
