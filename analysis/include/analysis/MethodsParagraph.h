// A fit's methods paragraph, German, to cite in a report or a paper: what was
// fitted against what, by which equation, to how many points over which range,
// how the 95 % intervals were formed, and the constants with their source.
//
//   MethodsParagraph(eyring fit of the 9 points from 50 to 90 °C, ',') →
//     "ΔH‡ und ΔS‡ wurden durch lineare Anpassung von ln(k/T) gegen 1/T
//     (Eyring-Gleichung) an n = 9 Messpunkte zwischen 50 und 90 °C bestimmt;
//     95-%-Intervalle mit t = 2,365 für 7 Freiheitsgrade; Konstanten:
//     R = 8,31441 J/(mol·K), kB/h = 2,083647722e+10 1/(s·K) (die Werte, mit
//     denen die Formeln des Rechners dieses Programms rechnen)."
//   weighted by uncertainties: "… lineare Anpassung von ln(k/T) gegen 1/T,
//     Gewichte 1/u(ln(k/T))² (Eyring-Gleichung) …; 95-%-Intervalle mit z = 1,960
//     aus den Unsicherheiten der Messpunkte; …"
//   heat-capacity adds the reference temperature: "… bestimmt, T₀ = 70 °C; …"
//   n = p: "…; ohne Intervalle, da n = p; …"
#pragma once

#include <analysis/Fit.h>

#include <string>
#include <string_view>

namespace analysis {

// Where a set of constants comes from, for citing it: "CODATA 2018: kB, h und
// NA exakt (SI seit 2019)".
std::string_view ConstantsSource(const Constants& constants) noexcept;

std::string MethodsParagraph(const FitResult& fit, char separator);

}  // namespace analysis
