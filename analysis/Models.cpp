#include "Models.h"

#include <cmath>
#include <utility>

namespace analysis {
namespace {

struct MethodTexts {
    Method method;
    std::string_view name;
    std::pair<std::string_view, std::string_view> parameters;
    std::pair<std::string_view, std::string_view> units;
    std::string_view residualUnit;
};

constexpr MethodTexts methodTexts[] = {
    {Method::Eyring, "eyring", {"dH", "dS"}, {"kJ/mol", "J/(mol K)"}, "ln(k/T)"},
    {Method::Gibbs, "gibbs", {"dH", "dS"}, {"kJ/mol", "J/(mol K)"}, "J/mol"},
    {Method::Nonlinear, "nonlinear", {"dH", "dS"}, {"kJ/mol", "J/(mol K)"}, "L/(mol s)"},
    {Method::Relative, "relative", {"dH", "dS"}, {"kJ/mol", "J/(mol K)"}, "(k - k_fit)/k"},
    {Method::Arrhenius, "arrhenius", {"Ea", "lnA"}, {"kJ/mol", ""}, "ln k"},
};

const MethodTexts& TextsOf(Method method) {
    return methodTexts[static_cast<int>(method)];
}

}  // namespace

std::string_view MethodName(Method method) noexcept { return TextsOf(method).name; }

std::optional<Method> MethodByName(std::string_view name) noexcept {
    for (const MethodTexts& texts : methodTexts)
        if (texts.name == name) return texts.method;
    return std::nullopt;
}

std::string_view ParameterName(Method method, int index) noexcept {
    const auto& names = TextsOf(method).parameters;
    return index == 0 ? names.first : names.second;
}

std::string_view ParameterUnit(Method method, int index) noexcept {
    const auto& units = TextsOf(method).units;
    return index == 0 ? units.first : units.second;
}

std::string_view ResidualUnit(Method method) noexcept { return TextsOf(method).residualUnit; }

bool Model::IsLinear() const noexcept {
    return method_ != Method::Nonlinear && method_ != Method::Relative;
}

double Model::Base(const Kelvin& T) const {
    return method_ == Method::Arrhenius ? 0 : constants_.lnBoltzmannOverPlanck + T.log;
}

Eigen::RowVector2d Model::Gradient(const Kelvin& T) const {
    const double R = constants_.gasConstant;
    return {-1000 / (R * T.value), method_ == Method::Arrhenius ? 1 : 1 / R};
}

double Model::Quantity(double lnK, const Kelvin& T) const {
    switch (method_) {
    case Method::Eyring: return lnK - T.log;
    case Method::Gibbs: return constants_.gasConstant * T.value * (lnK - T.log - constants_.lnBoltzmannOverPlanck);
    case Method::Nonlinear:
    case Method::Relative: return std::exp(lnK);
    case Method::Arrhenius: return lnK;
    }
    return lnK;
}

double Model::QuantitySlope(double lnK, const Kelvin& T) const {
    switch (method_) {
    case Method::Gibbs: return constants_.gasConstant * T.value;
    case Method::Nonlinear:
    case Method::Relative: return std::exp(lnK);
    default: return 1;
    }
}

double Model::Observed(double k, const Kelvin& T) const {
    return IsLinear() ? Quantity(std::log(k), T) : k;
}

double Model::RootWeight(double k) const { return method_ == Method::Relative ? 1 / k : 1; }

}  // namespace analysis
