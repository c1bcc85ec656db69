#include <analysis/MethodsParagraph.h>

#include <analysis/FitText.h>

#include <cmath>

namespace analysis {
namespace {

struct MethodWords {
    std::string_view kind;      // "lineare" or "nichtlineare"
    std::string_view equation;  // what the fitted model is
};

// In the order of the enum.
constexpr MethodWords methodWords[] = {
    {"lineare", "Eyring-Gleichung"},
    {"lineare", "Eyring-Gleichung in der Form ΔG‡ = ΔH‡ − T·ΔS‡"},
    {"nichtlineare", "Eyring-Gleichung, Levenberg-Marquardt"},
    {"nichtlineare", "Eyring-Gleichung, Levenberg-Marquardt"},
    {"lineare", "Arrhenius-Gleichung"},
    {"nichtlineare", "Eyring-Gleichung mit ΔH‡(T) und ΔS‡(T) um T₀, Levenberg-Marquardt"},
};

static_assert(std::size(methodWords) == AllMethods.size());

// "ΔH‡ und ΔS‡", "ΔH‡(T₀), ΔS‡(T₀) und ΔCp‡".
std::string ParameterList(Method method) {
    const auto parameters = InfoOf(method).parameters;
    std::string list;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        list += (i == 0 ? "" : i + 1 == parameters.size() ? " und " : ", ") + std::string(parameters[i].symbol);
    return list;
}

std::string IntervalsClause(const FitResult& fit, char separator) {
    if (fit.t95 == 0) return "ohne Intervalle, da n = p";
    if (fit.weighted) return "95-%-Intervalle mit z = " + DecimalText(fit.t95, 3, separator) +
                             " aus den Unsicherheiten der Messpunkte";
    const int freedom = fit.n - static_cast<int>(fit.parameters.size());
    return "95-%-Intervalle mit t = " + DecimalText(fit.t95, 3, separator) + " für " + std::to_string(freedom) +
           (freedom == 1 ? " Freiheitsgrad" : " Freiheitsgrade");
}

}  // namespace

std::string_view ConstantsSource(const Constants& constants) noexcept {
    if (constants.name == Codata2018.name) return "CODATA 2018: kB, h und NA exakt (SI seit 2019)";
    return "die Werte, mit denen die Formeln des Rechners dieses Programms rechnen";
}

std::string MethodsParagraph(const FitResult& fit, char separator) {
    const MethodWords& words = methodWords[static_cast<int>(fit.method)];
    std::string text = ParameterList(fit.method) + " wurden durch " + std::string(words.kind) + " Anpassung von " +
                       std::string(DescriptionOf(fit)) + " (" + std::string(words.equation) + ") an n = " +
                       std::to_string(fit.n) + " Messpunkte zwischen " + ShortText(fit.measuredCelsius.low, separator) +
                       " und " + ShortText(fit.measuredCelsius.high, separator) + " °C bestimmt";
    if (fit.referenceCelsius) text += ", T₀ = " + ShortText(*fit.referenceCelsius, separator) + " °C";
    const Constants& constants = fit.constants;
    return text + "; " + IntervalsClause(fit, separator) + "; Konstanten: R = " +
           ShortText(constants.gasConstant, separator) + " J/(mol·K), kB/h = " +
           ShortText(std::exp(constants.lnBoltzmannOverPlanck), separator) + " 1/(s·K) (" +
           std::string(ConstantsSource(constants)) + ").";
}

}  // namespace analysis
