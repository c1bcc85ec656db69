// Activation parameters fitted to rate constants measured at several temperatures.
//
// Input: n ≥ 2 points (T in °C above -273.15, k in L/(mol s) above 0), at least two
// temperatures different. TK = T + 273.15. Five methods, each a least-squares fit
// of its own quantity y (the residuals are in it too):
//
//   method     fitted quantity y                         on      weights  parameters
//   eyring     ln(k/TK)                                  1/TK    1        dH, dS
//   gibbs      R TK ln(k/TK) - R TK ln(kB/h), J/mol      TK      1        dH, dS
//              (= -1000 dH + TK dS)
//   nonlinear  k                                         TK      1        dH, dS
//   relative   k                                         TK      1/k²     dH, dS
//   arrhenius  ln k  (= ln A - 1000 Ea/(R TK))           1/TK    1        Ea, lnA
//
// dH and Ea in kJ/mol, dS in J/(mol K), A in L/(mol s). eyring, gibbs and arrhenius
// are linear (solved by QR); nonlinear and relative are solved by Levenberg-
// Marquardt from the eyring solution. With J the Jacobian of y in the two
// parameters at the solution and W the weights:
//
//   covariance  C = s² (JᵀWJ)⁻¹,  s² = Σ wᵢ rᵢ² / (n - 2)
//   se          the square roots of C's diagonal
//   ci95        value ± t·se, t the 97.5 % quantile of Student's t for n - 2
//   correlation C₁₂ / √(C₁₁ C₂₂), from (JᵀWJ)⁻¹ alone, so also for s² = 0
//   r2          1 - Σ wᵢ rᵢ² / Σ wᵢ (yᵢ - ȳ)², ȳ the weighted mean of y
//   residuals   rᵢ = √wᵢ (yᵢ - ŷᵢ), in input order; for relative: (k - k̂)/k
//
// n = 2 is the exact solution: values, r2 = 1 and residuals zero up to rounding,
// but no se, ci95, covariance or correlation (all empty), no band, and t95 = 0.
// (A y that is the same at every point gives r2 = 1 too.)
//
// Every method also yields ln k̂(T), its fitted ln k at any temperature, with the
// gradient in its parameters; from it, for every method alike:
//
//   dG(T)       R TK (ln(kB/h) + ln TK - ln k̂(T)) / 1000 kJ/mol, se from the full
//               covariance (for the Eyring methods: dH - TK dS/1000)
//   EyringLine  ln k̂(T) - ln TK at x = 1/TK: the fitted line on the plot of ln(k/T)
//               against 1/T (a slight curve for arrhenius)
//   EyringBand  t·√(gᵀ C g), g the gradient of EyringLine: the 95 % confidence
//               band's half-width of the fitted line
//
// Example (9 points from 50 to 90 °C; see tests/analysis/PublishedFitTest.cpp):
//   Fit(points, Method::Eyring) → parameters[0] = dH 120.27 ± 0.15,
//                                 parameters[1] = dS 11.33 ± 0.45, n 9
//   Fit({{25, 1.4658153e-4}, {35, 4.3175088e-4}}, Method::Nonlinear)
//                               → dH 80.000, dS -50.000, no se
//
// Failures: InputError(0, 0, German message) for fewer than two points, all
// temperatures equal, a k ≤ 0 or a temperature at or below -273.15 °C ("Punkt 3:
// k muss größer als 0 sein"; check cells first with FitInput.h to name their
// place), a fit that does not converge ("Die Anpassung 'nonlinear' konvergiert
// nicht") and data so extreme that a result is not finite ("Die Anpassung
// 'eyring' überschreitet den Zahlenbereich").
#pragma once

#include <analysis/Constants.h>
#include <analysis/Point.h>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace analysis {

enum class Method { Eyring, Gibbs, Nonlinear, Relative, Arrhenius };

inline constexpr std::array<Method, 5> AllMethods{
    Method::Eyring, Method::Gibbs, Method::Nonlinear, Method::Relative, Method::Arrhenius};

// "eyring", "gibbs", "nonlinear", "relative", "arrhenius".
std::string_view MethodName(Method method) noexcept;

// The method of that exact name; empty for any other text ("all" included).
std::optional<Method> MethodByName(std::string_view name) noexcept;

// The two parameters' names and units, for outputs:
//   ParameterName(Eyring, 0) = "dH", (Eyring, 1) = "dS", (Arrhenius, 0) = "Ea",
//   (Arrhenius, 1) = "lnA";  ParameterUnit: "kJ/mol", "J/(mol K)", "kJ/mol", ""
std::string_view ParameterName(Method method, int index) noexcept;
std::string_view ParameterUnit(Method method, int index) noexcept;

// What the residuals are in: "ln(k/T)", "J/mol", "L/(mol s)", "(k - k_fit)/k", "ln k".
std::string_view ResidualUnit(Method method) noexcept;

struct Interval {
    double low;
    double high;
};

struct Estimate {
    double value;
    std::optional<double> se;      // standard error; empty for n = 2
    std::optional<Interval> ci95;  // value ± t·se; empty for n = 2
};

using Covariance = std::array<std::array<double, 2>, 2>;  // in the parameters' units

struct GibbsEnergy {
    double celsius;     // T in °C
    Estimate estimate;  // dG in kJ/mol
};

struct FitOptions {
    Constants constants = ArdelvikConstants;
    std::optional<double> gibbsCelsius = std::nullopt;  // T for dG; default: the middle of the data's range
    char decimalSeparator = '.';                        // of the numbers in messages
};

struct FitResult {
    Method method;
    Constants constants;
    int n;
    std::array<Estimate, 2> parameters;  // dH, dS; for arrhenius Ea, lnA
    std::optional<Covariance> covariance;
    std::optional<double> correlation;
    GibbsEnergy dG;
    double r2;
    std::vector<double> residuals;  // n of them, in ResidualUnit(method)
    double t95;                     // Student's t quantile used (0 for n = 2)

    // ln k̂ at celsius, and its gradient in the two parameters.
    double LnRateAt(double celsius) const;
    std::array<double, 2> LnRateGradientAt(double celsius) const;

    GibbsEnergy GibbsEnergyAt(double celsius) const;

    // The fitted ln(k/T) at x = 1/T (1/K), and the 95 % band's half-width there
    // (empty for n = 2).
    double EyringLine(double inverseKelvin) const;
    std::optional<double> EyringBand(double inverseKelvin) const;
};

FitResult Fit(std::span<const Point> points, Method method, const FitOptions& options = {});

// All five, in the order of AllMethods; the first failure ends the call.
std::vector<FitResult> FitAll(std::span<const Point> points, const FitOptions& options = {});

}  // namespace analysis
