// The constants a barrier is turned into a rate constant with, in one place.
//
// The SI defines kB, h, c and N_A exactly since 2019 (CODATA 2018); the Hartree
// energy is CODATA 2018's measured value. Every output states the set it used.
//
// --constants (as in `fit`, analysis/Constants.h) chooses R and ln(kB/h) of the
// Eyring equation and of the standard-state shift:
//   "codata2018"  R = N_A·kB, ln(kB/h) from the exact kB and h (the default here)
//   "ardelvik"    the calculator's R = 8.31441 J/(mol·K), ln(kB/h) = 23.759971
// The tunnelling corrections and the diffusion limit always use the exact SI
// constants below: the calculator has no value of c or N_A of its own.
#pragma once

#include <analysis/Constants.h>

namespace barrier {

inline constexpr double Boltzmann = 1.380649e-23;       // kB, J/K
inline constexpr double Planck = 6.62607015e-34;        // h, J·s
inline constexpr double SpeedOfLight = 299792458.0;     // c, m/s
inline constexpr double Avogadro = 6.02214076e23;       // N_A, 1/mol
inline constexpr double GasConstant = Avogadro * Boltzmann;  // R, J/(mol·K)
inline constexpr double HartreeEnergy = 4.3597447222071e-18;  // E_h, J (CODATA 2018, ± 8.5e-30)
inline constexpr double Calorie = 4.184;                // thermochemical calorie, J
inline constexpr double Atmosphere = 101325.0;          // Pa
inline constexpr double Bar = 1e5;                      // Pa

// h·c·N_A: a wavenumber of 1 m⁻¹ as a molar energy, J/mol.
inline constexpr double MolarPlanckTimesC = Planck * SpeedOfLight * Avogadro;

// The set --constants names by default for barriers.
inline constexpr const analysis::Constants& DefaultConstants = analysis::Codata2018;

}  // namespace barrier
