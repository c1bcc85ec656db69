// One kinetic trace (signal against time) fitted to a rate law, with errors
// that hold: k's standard error from the full covariance of every fitted
// parameter (k is correlated with the amplitude and the offset), a 95 % interval
// from Student's t and one from the profile of the sum of squares.
//
// Models (t in s, y in the signal's own unit):
//
//   id              y(t)                                      parameters (ids)
//   "exp1"          y∞ + (y₀ − y∞)·e^(−k·t)                    k, y0, yinf
//   "exp2"          y∞ + a₁·e^(−k₁·t) + a₂·e^(−k₂·t), k₁ > k₂   k1, k2, a1, a2, yinf
//   "second-order"  y∞ + (y₀ − y∞)/(1 + k'·t)                  k' (1/s), y0, yinf;
//                   equal initial concentrations c₀: k = k'/c₀ in L/(mol·s)
//   "initial-rate"  y₀ + v·t over the first part of the trace   v (signal/s), y0
//
// The trace's k (TraceFit::k) is exp1's k, exp2's k₁ (the faster), second-order's
// k (k' where c₀ is not given) and initial-rate's |v|. y₀ is the signal at t = 0,
// which need not be a time of the trace: t may start anywhere, and points before
// the dead time are left out. exp1 and second-order take y∞ and y₀ either free
// or given (a given one is not fitted and has no error).
//
// Fit: least squares, weighted by 1/σ² where the trace gives σ per point (then
// as relative weights: s² is estimated from the residuals all the same). The
// amplitudes and the offset are linear given the rate constants, so they are
// solved exactly inside the nonlinear fit of the rate constants (variable
// projection, Eigen's Levenberg-Marquardt on ln k), which starts from the best
// of a grid of k over the trace's time scales: no starting values from the user.
//
//   covariance  C = s²(JᵀWJ)⁻¹, J the Jacobian in every fitted parameter,
//               s² = Σ wᵢrᵢ²/(n − p)
//   ci95        value ± t₀.₉₇₅(n − p)·se
//   profile     {k : S(k) ≤ S_min·(1 + t₀.₉₇₅(n − p)²/(n − p))}, S(k) the least
//               sum of squares with k held (every other parameter refitted): the
//               likelihood-ratio interval, asymmetric where the data say so
//   runs        Wald-Wolfowitz test of the residuals' signs (zeros skipped),
//               normal approximation; few runs: the model misses a systematic part
//   exp1 vs exp2 (model exp1 with y∞ and y₀ free, when n > 6): the F test
//               F = ((S₁ − S₂)/2)/(S₂/(n − 5)), p = P(F(2, n − 5) ≥ F), and AICc
//               n·ln(S/n) + 2K + 2K(K+1)/(n − K − 1) of both, K the parameters
//
// Example (tests/traces/CertifiedFitTest.cpp, NIST StRD Misra1a, y₀ given 0):
//   FitTrace({.t = x, .y = y}, {.yStart = 0}) → k = 5.5015643e-4 ± 7.2668688e-6 (se)
//
// Failures throw analysis::InputError(0, 0, German message):
//   "Kurve 'A': zu wenige Punkte für exp1: 3, gebraucht werden mindestens 4"
//   "Kurve 'A': t und Signal sind verschieden lang"
//   "Kurve 'A': die Anpassung exp2 konvergiert nicht"
#pragma once

#include <analysis/Fit.h>
#include <analysis/InputError.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace traces {

enum class Model { Exp1, Exp2, SecondOrder, InitialRate };

inline constexpr std::array<Model, 4> AllModels{Model::Exp1, Model::Exp2, Model::SecondOrder, Model::InitialRate};

// "exp1", "exp2", "second-order", "initial-rate".
std::string_view ModelName(Model model) noexcept;
// The model of that exact id; empty for any other text.
std::optional<Model> ModelByName(std::string_view name) noexcept;
// "exp1, exp2, second-order, initial-rate", for a message.
std::string_view KnownModels() noexcept;

struct Trace {
    std::string name = {};                 // "25 °C" or as the table names it
    double celsius = 25;                   // T in °C
    std::optional<double> concentration = {};  // of the reagent in excess, mol/L
    std::vector<double> t = {};            // s
    std::vector<double> y = {};            // the signal
    std::vector<double> sigma = {};        // per point, > 0; empty: unweighted
    std::vector<bool> left = {};           // per point, true: left out; empty: none
};

struct TraceOptions {
    Model model = Model::Exp1;
    std::optional<double> yInfinity = {};             // exp1, second-order: given, not fitted
    std::optional<double> yStart = {};                // exp1, second-order: y₀ given
    double deadTime = 0;                         // s: points with t < deadTime are left out
    double initialFraction = 0.1;                // initial-rate: the first part of the time span, (0, 1]
    std::optional<double> initialConcentration = {};  // second-order: c₀ in mol/L
    bool compareWithExp2 = true;                      // exp1: the F test and AICc against exp2
};

struct Parameter {
    std::string_view id;      // "k", "y0", "yinf", …
    std::string_view symbol;  // "k", "y₀", "y∞", …: German texts
    std::string unit;         // "1/s", "L/(mol·s)", "" (the signal's unit)
    analysis::Estimate estimate;
    bool given = false;       // held at the user's value, not fitted (no se)
};

struct RunsTest {
    int runs = 0;
    int positive = 0;
    int negative = 0;
    double z = 0;  // (runs − expected)/sd
    double p = 1;  // two-sided
};

struct ModelComparison {
    double F;
    double p;     // small: exp2 describes the trace better than exp1
    double aicc1;
    double aicc2;
};

struct TraceFit {
    Model model = Model::Exp1;
    int n = 0;                 // points fitted
    int leftOut = 0;           // before the dead time, beyond initial-rate's part, or marked
    std::vector<Parameter> parameters;  // in the order of the table above, given ones included
    analysis::Estimate k{};             // the trace's k (see above)
    std::string kUnit;                  // "1/s", "L/(mol·s)" or "Signal/s"
    std::optional<analysis::Interval> kProfile;  // empty where S(k) does not rise far enough
    std::optional<analysis::ParameterMatrix> covariance;  // of the fitted parameters, in order
    std::vector<double> fitted;     // ŷ at every point of the trace, those left out too
    std::vector<double> residuals;  // y − ŷ likewise
    std::vector<bool> inFit;        // which points were fitted
    double sumOfSquares = 0;        // Σ wᵢrᵢ²
    double residualSd = 0;          // s
    int degreesOfFreedom = 0;       // n − p
    double t95 = 0;
    RunsTest runs;
    std::optional<ModelComparison> exp1VsExp2;
};

TraceFit FitTrace(const Trace& trace, const TraceOptions& options = {});

// The fitted curve at time t (s) of a fit.
double FittedAt(const TraceFit& fit, double t);

}  // namespace traces
