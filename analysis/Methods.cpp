#include <analysis/Methods.h>

#include <analysis/InputError.h>

#include <string>

namespace analysis {
namespace {

constexpr ParameterInfo dH{"dH", "ΔH‡", "kJ/mol", "kJ/mol"};
constexpr ParameterInfo dS{"dS", "ΔS‡", "J/(mol K)", "J/(mol·K)"};
constexpr ParameterInfo eyringParameters[] = {dH, dS};
constexpr ParameterInfo arrheniusParameters[] = {{"Ea", "Ea", "kJ/mol", "kJ/mol"}, {"lnA", "ln A", "", ""}};
constexpr ParameterInfo heatCapacityParameters[] = {{"dH", "ΔH‡(T₀)", "kJ/mol", "kJ/mol"},
                                                    {"dS", "ΔS‡(T₀)", "J/(mol K)", "J/(mol·K)"},
                                                    {"dCp", "ΔCp‡", "J/(mol K)", "J/(mol·K)"}};

// In the order of the enum.
constexpr MethodInfo methodTable[] = {
    {Method::Eyring, "eyring", "Eyring", "ln(k/T) gegen 1/T", "ln(k/T) gegen 1/T, Gewichte 1/u(ln(k/T))²",
     eyringParameters, "ln(k/T)"},
    {Method::Gibbs, "gibbs", "Gibbs", "R·T·ln(k/T) gegen T", "R·T·ln(k/T) gegen T, Gewichte 1/u(R·T·ln(k/T))²",
     eyringParameters, "J/mol"},
    {Method::Nonlinear, "nonlinear", "Nichtlinear", "k, ungewichtet", "k, Gewichte 1/u(k)²", eyringParameters,
     "L/(mol s)"},
    {Method::Relative, "relative", "Relativ", "k, Gewichte 1/k²", "k, Gewichte 1/u(k)²", eyringParameters,
     "(k - k_fit)/k"},
    {Method::Arrhenius, "arrhenius", "Arrhenius", "ln k gegen 1/T", "ln k gegen 1/T, Gewichte 1/u(ln k)²",
     arrheniusParameters, "ln k"},
    {Method::HeatCapacity, "heat-capacity", "Wärmekapazität", "k, Gewichte 1/k², ΔH‡ und ΔS‡ mit ΔCp‡",
     "k, Gewichte 1/u(k)², ΔH‡ und ΔS‡ mit ΔCp‡", heatCapacityParameters, "(k - k_fit)/k"},
};

static_assert(std::size(methodTable) == AllMethods.size());

}  // namespace

const MethodInfo& InfoOf(Method method) noexcept { return methodTable[static_cast<int>(method)]; }

std::string_view MethodName(Method method) noexcept { return InfoOf(method).id; }

std::optional<Method> MethodByName(std::string_view name) noexcept {
    for (const MethodInfo& info : methodTable)
        if (info.id == name) return info.method;
    return std::nullopt;
}

Method MethodNamed(std::string_view name) {
    if (const std::optional<Method> method = MethodByName(name)) return *method;
    std::string names;
    for (const MethodInfo& info : methodTable) names += (names.empty() ? "" : ", ") + std::string(info.id);
    throw InputError(0, 0, "'" + std::string(name) + "' gibt es nicht; möglich: " + names);
}

}  // namespace analysis
