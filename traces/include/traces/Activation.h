// From the traces to ΔH‡ and ΔS‡, two ways side by side.
//
// Two steps: the conditions' k(T) with their u(k) (or, where concentrations are
// given, the pseudo-first-order k₂(T)) become the analysis library's points, and
// every Eyring method of analysis/Fit.h fits them, weighted by u(k): every
// number the analysis gives follows.
//
// Global: every trace at once, each by exp1 with its own y₀ and y∞, and its k
// from the Eyring equation at its T (TK = T + 273.15, constants as chosen):
//
//   ln k = ln(kB/h) + ln TK + ΔS‡(TK)/R − 1000·ΔH‡(TK)/(R·TK)
//   ΔH‡(TK) = ΔH‡ + ΔCp‡·(TK − T0)/1000,  ΔS‡(TK) = ΔS‡ + ΔCp‡·ln(TK/T0)
//
// (ΔCp‡ only when asked; ΔH‡ in kJ/mol, ΔS‡ and ΔCp‡ in J/(mol·K), k in 1/s, so
// the traces are first-order or pseudo-first-order at one concentration). The
// y₀ and y∞ are linear given k: they are solved exactly inside the nonlinear fit
// of the activation parameters (variable projection), so 140 traces cost about
// what two parameters do. Errors from the full covariance of all 2m + p
// parameters: C = s²·M⁻¹, M the Schur complement of the amplitudes' block of JᵀJ,
// s² = S/(N − p − 2m), intervals from t₀.₉₇₅(N − p − 2m). It starts from the
// eyring fit of the traces' own exp1 k.
//
// The two agree when |global − two-step| ≤ 1.96·√(se₁² + se₂²) for ΔH‡ and ΔS‡;
// Compare says which do not (the two-step fit compared is eyring's).
//
// Failures: InputError(0, 0, …) for fewer than two traces that can be fitted, or
// all at one temperature ("Die globale Anpassung braucht Kurven bei mindestens
// zwei Temperaturen"), and a fit that does not converge ("Die globale Anpassung
// konvergiert nicht"). A trace with too few points is left out with its message.
#pragma once

#include <traces/Conditions.h>
#include <traces/TraceFit.h>

#include <analysis/Fit.h>

#include <span>
#include <string>
#include <vector>

namespace traces {

// The conditions' k as points, or the pseudo-first-order k₂ where there are
// lines; a condition without an error is left out.
std::vector<analysis::Point> EyringPoints(std::span<const Condition> conditions,
                                          std::span<const PseudoFirstOrder> lines);

struct GlobalOptions {
    analysis::Constants constants = analysis::ArdelvikConstants;
    bool heatCapacity = false;                  // fit ΔCp‡ too
    std::optional<double> referenceCelsius = {};  // T0; default the middle of the traces' range
    double deadTime = 0;                        // s, as for each trace
};

struct GlobalTrace {
    std::size_t index;        // into the traces given
    analysis::Estimate k;     // from the fitted ΔH‡, ΔS‡ at its T, se from C
    double y0;
    double yinf;
};

struct GlobalFit {
    std::vector<analysis::Estimate> parameters;  // dH, dS[, dCp]
    analysis::ParameterMatrix covariance{2};
    std::optional<double> correlation;           // of ΔH‡ and ΔS‡
    double referenceCelsius = 0;                 // T0 (heat capacity)
    int n = 0;                                   // points
    int degreesOfFreedom = 0;
    double sumOfSquares = 0;
    double residualSd = 0;
    double t95 = 0;
    std::vector<GlobalTrace> traces;             // those fitted
    std::vector<std::pair<std::size_t, std::string>> leftOut;  // index, why
};

GlobalFit FitGlobal(std::span<const Trace> traces, const GlobalOptions& options = {});

struct Agreement {
    std::string_view id;  // "dH", "dS"
    double difference;    // global − two-step
    double allowed;       // 1.96·√(se₁² + se₂²)
    bool agrees;
};

// ΔH‡ and ΔS‡ of the global fit against a two-step fit's (which must have se).
std::vector<Agreement> Compare(const GlobalFit& global, const analysis::FitResult& twoStep);

}  // namespace traces
