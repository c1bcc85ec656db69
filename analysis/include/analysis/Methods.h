// The fit methods as every front end names and describes them: one row a method.
//
//   id (CLI, JSON)   German name       parameters (id, symbol, unit)
//   "eyring"         "Eyring"          dH ΔH‡ kJ/mol, dS ΔS‡ J/(mol K)
//   "gibbs"          "Gibbs"           dH, dS
//   "nonlinear"      "Nichtlinear"     dH, dS
//   "relative"       "Relativ"         dH, dS
//   "arrhenius"      "Arrhenius"       Ea Ea kJ/mol, lnA "ln A" (no unit)
//   "heat-capacity"  "Wärmekapazität"  dH ΔH‡(T₀) kJ/mol, dS ΔS‡(T₀) J/(mol K),
//                                      dCp ΔCp‡ J/(mol K)
//
// Units come twice: ASCII for the command line's columns and JSON ("J/(mol K)")
// and with a middle dot for the German texts ("J/(mol·K)").
//
//   MethodByName("relative") → Method::Relative   MethodByName("all") → empty
//   InfoOf(Method::Relative).description → "k, Gewichte 1/k²"
//   InfoOf(Method::Eyring).weightedDescription → "ln(k/T) gegen 1/T, Gewichte 1/u(ln(k/T))²"
//   InfoOf(Method::Arrhenius).parameters[1].symbol → "ln A"
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace analysis {

enum class Method { Eyring, Gibbs, Nonlinear, Relative, Arrhenius, HeatCapacity };

// Every method, for choosing one.
inline constexpr std::array<Method, 6> AllMethods{Method::Eyring,    Method::Gibbs,     Method::Nonlinear,
                                                  Method::Relative,  Method::Arrhenius, Method::HeatCapacity};

// The two-parameter methods, fitted side by side when no method is chosen.
inline constexpr std::array<Method, 5> ComparedMethods{Method::Eyring, Method::Gibbs, Method::Nonlinear,
                                                       Method::Relative, Method::Arrhenius};

// The two kinds of parameters the compared methods have, each named by a
// method that has them: ΔH‡ and ΔS‡ (eyring's), Ea and ln A (arrhenius').
inline constexpr std::array<Method, 2> ParameterKinds{Method::Eyring, Method::Arrhenius};
constexpr bool HasParametersOf(Method method, Method kind) noexcept {
    return (method == Method::Arrhenius) == (kind == Method::Arrhenius);
}

struct ParameterInfo {
    std::string_view id;           // "dH": JSON keys, column headings
    std::string_view symbol;       // "ΔH‡": German texts
    std::string_view unit;         // "J/(mol K)", "" for none
    std::string_view displayUnit;  // "J/(mol·K)"
};

struct MethodInfo {
    Method method;
    std::string_view id;            // "relative": the command line's and JSON's name
    std::string_view displayName;   // "Relativ": the window's
    std::string_view description;   // "k, Gewichte 1/k²": what it fits, German
    std::string_view weightedDescription;  // "k, Gewichte 1/u(k)²": the same, weighted by uncertainties
    std::span<const ParameterInfo> parameters;
    std::string_view residualUnit;  // "(k - k_fit)/k": what its residuals are in
};

const MethodInfo& InfoOf(Method method) noexcept;

// InfoOf(method).id.
std::string_view MethodName(Method method) noexcept;

// The method of that exact id; empty for any other text ("all" included).
std::optional<Method> MethodByName(std::string_view name) noexcept;

// The same, or InputError(0, 0, …) naming the text and every method, to which a
// front end adds only its option's name ("--method: ", "method: "):
//   MethodNamed("eyrin") → "'eyrin' gibt es nicht; möglich: eyring, gibbs, nonlinear, relative, arrhenius, heat-capacity"
Method MethodNamed(std::string_view name);

// The headings of the comparison's parameter columns, by the first compared
// method's parameters: "ΔH‡ in kJ/mol", "ΔS‡ in J/(mol·K)". A method whose
// parameters are others (arrhenius) names them in its cells.
inline constexpr std::array<std::string_view, 2> ComparisonHeadings{"ΔH‡ in kJ/mol", "ΔS‡ in J/(mol·K)"};

}  // namespace analysis
