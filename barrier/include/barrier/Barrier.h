// A rate constant from a computed free-energy barrier, and the barrier behind a
// rate constant, a half-life or the time to a conversion, with every correction
// that decides what the number means, each itemised.
//
//   k = κ·σ·(kB·T/h)·(c°)^(1−m)·e^(−ΔG‡/(R·T))·(Collins–Kimball, where asked)
//
// for molecularity m = 1, 2, 3, c° = 1 mol/L and k in (L/mol)^(m−1)/s. ΔG‡ refers
// to a standard state: 1 mol/L, or a gas's 1 atm or 1 bar, which is turned into
// 1 mol/L once, as the first correction:
//   ΔG‡(1 mol/L) = ΔG‡(p°) − (m − 1)·R·T·ln(R·T·c°/p°)
//   (m = 2, 1 atm, 298.15 K: −1.894 kcal/mol, a factor 24.46 in k)
// Then, in this order:
//   σ            the reaction-path degeneracy, a factor σ > 0
//   tunnelling   κ of Wigner or Eckart (Tunnelling.h), at T
//   diffusion    k_obs = k·k_D/(k + k_D) (Diffusion.h), for m = 2 only
// Each correction has its factor, its ΔG‡ equivalent −R·T·ln(factor) and k before
// and after it; the standard state, σ and the tunnelling are always listed (with
// factor 1 where they change nothing), the diffusion limit where it was asked for.
//
//   RateFromBarrier(17.26 kcal/mol, {T = 298.15 K, m = 1})  → k = kB·T/h·e^(−ΔG‡/RT) = 1.385 /s
//   RateFromBarrier(ΔG‡, c).k == BarrierFromRate(that k, c).barrier to rounding
//
// The inverse runs the same chain backwards (k_obs → the activated k → ÷ κ, σ,
// the standard state), then forwards again, so its result lists the same
// corrections. A rate constant from a time (first order: k = −ln(1 − X)/t;
// second order, −d[A]/dt = k[A][B]: k = X/(t·[A]0·(1 − X)) for [A]0 = [B]0, else
// k = ln([A]0·[B]/([B]0·[A]))/(t·([B]0 − [A]0)) with [A] = [A]0(1 − X) and
// [B] = [B]0 − X·[A]0):
//   RateFromTime({3600 s, X = 0.5}, order 1) → ln 2/3600 = 1.925e-4 /s
//   (which ΔG‡ gives t½ = 1 h at 25 °C? BarrierFromRate of that: 94.232 kJ/mol)
//
// Failures (BarrierError, with the quantity they concern):
//   ΔG‡ ≤ 0 (Barrier) "ΔG‡ = -1 kJ/mol ist keine Barriere: ΔG‡ muss über 0 liegen"
//   a k that needs ΔG‡ ≤ 0 (Rate), k ≤ 0 (Rate), T ≤ 0 K (Temperature),
//   m outside 1 to 3 (Molecularity), σ ≤ 0 (Degeneracy), the diffusion limit with
//   m ≠ 2 (Radii), a time order outside 1 and 2 (Molecularity), a conversion
//   outside (0, 1) (Conversion), concentrations ≤ 0 or a conversion the second
//   reactant cannot supply (Concentrations); and those of Tunnelling.h and Diffusion.h.
#pragma once

#include <barrier/Diffusion.h>
#include <barrier/PhysicalConstants.h>
#include <barrier/Tunnelling.h>
#include <barrier/Units.h>

#include <optional>
#include <string>
#include <vector>

namespace barrier {

struct BarrierConditions {
    double kelvin = 298.15;
    int molecularity = 1;
    StandardState standardState = StandardState::Molar;  // the one ΔG‡ refers to
    double degeneracy = 1;                                // σ
    TunnellingModel tunnelling = TunnellingModel::None;
    double wavenumber = 0;   // the imaginary frequency, cm⁻¹ (for Wigner and Eckart)
    EckartShape shape{};     // for Eckart (EckartShapeOf)
    std::optional<DiffusionInput> diffusion{};
    const analysis::Constants* constants = &DefaultConstants;
};

enum class CorrectionKind { StandardState, Degeneracy, Tunnelling, Diffusion };

struct Correction {
    CorrectionKind kind;
    double factor;
    double barrier;  // its ΔG‡ equivalent −R·T·ln(factor), J/mol
    double rateBefore, rateAfter;
};

struct BarrierRate {
    BarrierConditions conditions;
    double barrier;         // ΔG‡ in J/mol, at conditions.standardState
    double transitionStateRate;  // kB·T/h·e^(−ΔG‡/RT) in (L/mol)^(m−1)/s, before every correction
    double rate;            // k after every correction, (L/mol)^(m−1)/s
    double kappa = 1;
    std::optional<double> crossoverKelvin;  // where a frequency is given
    std::optional<EckartKappaResult> eckart;
    std::optional<DiffusionLimitResult> diffusion;
    std::vector<Correction> corrections;
    // ΔG‡ that gives k without any correction at 1 mol/L: −R·T·ln(k·h/(kB·T))
    double apparentBarrier;
};

BarrierRate RateFromBarrier(double barrier, const BarrierConditions& conditions);
BarrierRate BarrierFromRate(double rate, const BarrierConditions& conditions);

struct TimeCourse {
    double seconds = 0;
    double conversion = 0.5;  // of A; 0.5 for a half-life
    std::optional<double> concentrationA{}, concentrationB{};  // mol/L, second order; B none: [B]0 = [A]0
};
double RateFromTime(const TimeCourse& course, int order);

}  // namespace barrier
