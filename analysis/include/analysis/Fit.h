// Activation parameters fitted to rate constants measured at several temperatures.
//
// Input: n ≥ p points (T in °C above -273.15, k in 1/s or L/(mol s) above 0), at
// least two temperatures different. TK = T + 273.15. Each method (see Methods.h)
// is a least-squares fit of its own quantity y (the residuals are in it too):
//
//   method         fitted quantity y                     on     weights  parameters p
//   eyring         ln(k/TK)                              1/TK   1        dH, dS
//   gibbs          R TK ln(k/TK) - R TK ln(kB/h), J/mol  TK     1        dH, dS
//                  (= -1000 dH + TK dS)
//   nonlinear      k                                     TK     1        dH, dS
//   relative       k                                     TK     1/k²     dH, dS
//   arrhenius      ln k  (= ln A - 1000 Ea/(R TK))       1/TK   1        Ea, lnA
//   heat-capacity  k                                     TK     1/k²     dH, dS, dCp
//
// dH and Ea in kJ/mol, dS and dCp in J/(mol K), A in k's unit. heat-capacity lets
// the activation enthalpy and entropy change with T about T0 (referenceCelsius,
// default the middle of the data's range):
//   dH(T) = dH + dCp (TK - T0)/1000,  dS(T) = dS + dCp ln(TK/T0)
// It needs n ≥ 4 and says by curvature whether the data support dCp ≠ 0.
//
// eyring, gibbs and arrhenius are linear (solved by QR); the others are solved by
// Levenberg-Marquardt from the linear fit of ln(k/T). With J the Jacobian of y in
// the parameters at the solution and W the weights:
//
//   covariance  C = s² (JᵀWJ)⁻¹,  s² = Σ wᵢ rᵢ² / (n - p)
//   se          the square roots of C's diagonal
//   ci95        value ± t·se, t the 97.5 % quantile of Student's t for n - p
//   correlations  Cᵢⱼ / √(Cᵢᵢ Cⱼⱼ), from (JᵀWJ)⁻¹ alone, so also for s² = 0
//   r2          1 - Σ wᵢ rᵢ² / Σ wᵢ (yᵢ - ȳ)², ȳ the weighted mean of y
//   residuals   rᵢ = √wᵢ (yᵢ - ŷᵢ), in input order; for relative: (k - k̂)/k
//
// n = p is the exact solution: values, r2 = 1 and residuals zero up to rounding,
// but no se, ci95, covariance or correlation (all empty), no band, and t95 = 0.
// (A y that is the same at every point gives r2 = 1 too.)
//
// With uncertainties (every point's uK > 0; uT where given) the points are
// weighted by them, each method in its own quantity: u(y) = |dy/d ln k|·uK/k
// (u(ln k) = uK/k; for nonlinear, relative and heat-capacity u(y) = uK), and a
// uT adds (dŷ/dTK·uT)² to u(y)², refitted until the weights settle. W = 1/u(y)²
// replaces the method's weights (relative then fits as nonlinear does); the
// residuals stay in the method's quantity and weights. The uncertainties are
// taken as absolute:
//
//   covariance  C = (JᵀWJ)⁻¹ (no s²), also for n = p
//   ci95        value ± z·se, z = 1.959964 the normal's 97.5 % point
//   chiSquare   χ² = Σ wᵢ (yᵢ - ŷᵢ)², χ²/(n - p) and P(χ² ≥ observed), for n > p
//
// Monte Carlo (monteCarloSamples N > 0, needs uncertainties): N times every k,
// and T where uT is given, is drawn from a normal of its uncertainty (k redrawn
// until above 0) and refitted; monteCarlo holds the 2.5 % and 97.5 % points of
// each parameter's N values. The same seed gives the same bits on every
// processor. N is at most MaxMonteCarloSamples; FitOptions::checkCancelled is
// called before every draw, so that a caller can end a long fit.
//
// Every method also yields ln k̂(T), its fitted ln k at any temperature, with the
// gradient in its parameters; from it, for every method alike:
//
//   dG(T)       R TK (ln(kB/h) + ln TK - ln k̂(T)) / 1000 kJ/mol, se from the full
//               covariance (for the Eyring methods: dH - TK dS/1000)
//   EyringLine  ln k̂(T) - ln TK at x = 1/TK: the fitted line on the plot of ln(k/T)
//               against 1/T (a slight curve for arrhenius, a curve for heat-capacity)
//   EyringBand  t·√(gᵀ C g), g the gradient of EyringLine: the 95 % confidence
//               band's half-width of the fitted line
//
// Example (9 points from 50 to 90 °C; see tests/analysis/PublishedFitTest.cpp):
//   Fit(points, Method::Eyring) → parameters[0] = dH 120.27 ± 0.15,
//                                 parameters[1] = dS 11.33 ± 0.45, n 9
//   Fit({{25, 1.4658153e-4}, {35, 4.3175088e-4}}, Method::Nonlinear)
//                               → dH 80.000, dS -50.000, no se
//
// Failures: InputError(0, 0, German message) for fewer than p points, all
// temperatures equal, a k ≤ 0 or a temperature at or below -273.15 °C ("Punkt 3:
// k muss größer als 0 sein"; check cells first with FitInput.h to name their
// place), uncertainties on some points only ("Punkt 2: u(k) fehlt; …"), Monte
// Carlo without uncertainties or with a number of draws out of its range
// ("Monte Carlo: die Zahl der Ziehungen darf höchstens 10000000 sein"), a fit that does not converge ("Die Anpassung
// 'nonlinear' konvergiert nicht") and data so extreme that a result is not
// finite ("Die Anpassung 'eyring' überschreitet den Zahlenbereich").
#pragma once

#include <analysis/Constants.h>
#include <analysis/Methods.h>
#include <analysis/Point.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

// Fit's failure when Monte Carlo is asked of points without uncertainties.
inline constexpr std::string_view MonteCarloNeedsUncertainties =
    "Monte Carlo braucht Unsicherheiten: eine Spalte u(k) mit einem Wert für jeden Punkt";

// The most draws a Monte Carlo fit makes. Ten million refits of nine points take
// minutes and keep a quarter of a gigabyte of values; a larger number is a slip
// of the finger, which would fill the memory for hours before it said anything.
inline constexpr int MaxMonteCarloSamples = 10'000'000;

// Why `samples` is no number of Monte Carlo draws (German, without the place),
// empty from 0 to MaxMonteCarloSamples:
//   -1 → "die Zahl der Ziehungen muss 0 oder mehr sein"
//   10000001 → "die Zahl der Ziehungen darf höchstens 10000000 sein"
std::string MonteCarloSamplesProblem(std::int64_t samples);

// Throws InputError(0, 0, "Monte Carlo: " + the problem) where there is one.
void CheckMonteCarloSamples(std::int64_t samples);

struct Interval {
    double low;
    double high;
};

struct Estimate {
    double value;
    std::optional<double> se;      // standard error; empty for n = p unweighted
    std::optional<Interval> ci95;  // value ± t·se; empty for n = p unweighted
};

// A square matrix over the parameters, in their order and units.
class ParameterMatrix {
public:
    explicit ParameterMatrix(int size) : size_(size), values_(static_cast<std::size_t>(size * size)) {}

    int size() const noexcept { return size_; }
    double operator()(int row, int column) const { return values_[Index(row, column)]; }
    double& operator()(int row, int column) { return values_[Index(row, column)]; }

private:
    std::size_t Index(int row, int column) const { return static_cast<std::size_t>(row * size_ + column); }

    int size_;
    std::vector<double> values_;
};

struct GibbsEnergy {
    double celsius;     // T in °C
    Estimate estimate;  // dG in kJ/mol
};

// heat-capacity's dH(T) and dS(T) at one temperature.
struct ActivationAt {
    double celsius;
    Estimate dH;  // kJ/mol
    Estimate dS;  // J/(mol K)
};

struct ChiSquare {
    double value;              // χ²
    int degreesOfFreedom;      // n - p
    double reduced;            // χ²/(n - p)
    double p;                  // P(χ² ≥ value) for n - p degrees of freedom
};

// heat-capacity against the two-parameter fit with the same weights (relative,
// or nonlinear with uncertainties): F = (S₂ - S₃) / (S₃/(n - 3)), S the weighted
// sums of squares, p = P(F(1, n - 3) ≥ F); AICc = n ln(S/n) + 2K + 2K(K+1)/(n-K-1)
// unweighted, χ² + 2K + 2K(K+1)/(n-K-1) with uncertainties, K the parameters,
// empty for n ≤ K + 1.
struct CurvatureTest {
    double F;
    double p;
    std::optional<double> aicc;          // of heat-capacity
    std::optional<double> aiccStraight;  // of the two-parameter fit
};

struct FitOptions {
    Constants constants = ArdelvikConstants;
    std::optional<double> gibbsCelsius = std::nullopt;      // T for dG; default: the middle of the data's range
    std::optional<double> referenceCelsius = std::nullopt;  // heat-capacity's T0; default: the middle
    int monteCarloSamples = 0;                              // 0: none
    std::uint64_t monteCarloSeed = 1;
    char decimalSeparator = '.';                            // of the numbers in messages
    // Called before every Monte Carlo draw; to end the fit it throws, and Fit and
    // FitEach let that exception through. It must not be a numtext::Exception,
    // which FitEach would keep as the method's failure.
    std::function<void()> checkCancelled = nullptr;
};

struct FitResult {
    Method method = Method::Eyring;
    Constants constants = ArdelvikConstants;
    int n = 0;
    std::vector<Estimate> parameters;  // InfoOf(method).parameters, in their order
    std::optional<ParameterMatrix> covariance;
    std::optional<ParameterMatrix> correlations;
    std::optional<double> correlation;  // correlations(0, 1): the one every method has
    GibbsEnergy dG{};
    double r2 = 0;
    std::vector<double> residuals;  // n of them, in InfoOf(method).residualUnit
    double t95 = 0;                 // the quantile used (0 for n = p unweighted)
    Interval measuredCelsius{};     // the lowest and highest T of the points
    bool weighted = false;          // by the points' uncertainties
    std::optional<ChiSquare> chiSquare;      // weighted, n > p
    std::vector<Interval> monteCarlo;        // per parameter, when asked
    std::optional<double> referenceCelsius;  // heat-capacity's T0 in °C
    std::optional<ActivationAt> activation;  // heat-capacity's dH, dS at dG.celsius
    std::optional<CurvatureTest> curvature;  // heat-capacity's

    // ln k̂ at celsius.
    double LnRateAt(double celsius) const;

    GibbsEnergy GibbsEnergyAt(double celsius) const;

    // The fitted ln(k/T) at x = 1/T (1/K), and the 95 % band's half-width there
    // (empty without a covariance).
    double EyringLine(double inverseKelvin) const;
    std::optional<double> EyringBand(double inverseKelvin) const;
};

FitResult Fit(std::span<const Point> points, Method method, const FitOptions& options = {});

// One method's fit, or why there is none (German, without a period):
//   "Zu wenige Messpunkte: 1; …", "Die Anpassung 'nonlinear' konvergiert nicht".
struct MethodFit {
    Method method;
    std::optional<FitResult> result;
    std::string failure;
};

// Each method fitted on its own, in the order given: one method's failure is its
// entry's message and leaves the others' fits alone.
std::vector<MethodFit> FitEach(std::span<const Point> points, std::span<const Method> methods,
                               const FitOptions& options = {});

}  // namespace analysis
