// The diffusion limit of a bimolecular rate constant in solution.
//
// Stokes–Einstein: D_AB = kB·T/(6π·η)·(1/r_A + 1/r_B)
// Smoluchowski:    k_D = 4π·R_AB·D_AB·N_A, R_AB = r_A + r_B unless given
// Collins–Kimball: k_obs = k·k_D/(k + k_D) for the activated rate constant k
// k_D in L/(mol·s), radii in m, η in Pa·s.
//
//   DiffusionLimit({2.59e-10, 2.71e-10, none, 0.891e-3}, 298.15) → 7.423e9 L/(mol·s)
//   (equal radii: k_D = 8RT/(3η), independent of the radius: 7.42e9 in water at 25 °C)
//   CollinsKimball(1e10, 7.42e9) → 4.26e9
//
// Water at 0.1 MPa: the correlation of Huber et al., J. Phys. Chem. Ref. Data 38
// (2009) 101, section 3.7 (their eq. 18, for 253.15 K ≤ T ≤ 383.15 K):
//   η/(µPa·s) = Σ aᵢ·(T/300 K)^bᵢ, a = (280.68, 511.45, 61.131, 0.45903),
//   b = (−1.9, −7.7, −19.6, −40)
//   WaterViscosity(298.15) → 8.900e-4 Pa·s (the IAPWS 2008 formulation gives 890.0 µPa·s)
// Within 1.1e-4 of the full IAPWS 2008 formulation (R12-08) from 0 to 97 °C
// (tests/barrier/WaterViscosityTest.cpp).
//   WaterViscosity(400)    → BarrierError(Viscosity, "Die Viskosität von Wasser ist nur von
//                            -20 bis 110 °C bekannt (Huber et al. 2009), nicht bei 126,85 °C")
//
// Failures (BarrierError): a radius ≤ 0 (Radii), a reaction distance ≤ 0
// (ReactionDistance), a viscosity ≤ 0 (Viscosity), each with the value as given.
#pragma once

#include <optional>

namespace barrier {

struct DiffusionInput {
    double radiusA = 0, radiusB = 0;        // m
    std::optional<double> reactionDistance{};  // R_AB in m; none: r_A + r_B
    std::optional<double> viscosity{};       // Pa·s; none: water's at T
};

double WaterViscosity(double kelvin);  // Pa·s
bool WaterViscosityKnown(double kelvin) noexcept;

struct DiffusionLimitResult {
    double viscosity;        // Pa·s, as used
    double diffusion;        // D_AB, m²/s
    double reactionDistance;  // R_AB, m
    double rate;             // k_D, L/(mol·s)
};

DiffusionLimitResult DiffusionLimit(const DiffusionInput& input, double kelvin);

// Collins–Kimball, and its inverse: the activated k behind an observed one
// (k_obs < k_D; otherwise BarrierError(Rate, …)).
double CollinsKimball(double activated, double limit) noexcept;
double ActivatedFromObserved(double observed, double limit);

}  // namespace barrier
