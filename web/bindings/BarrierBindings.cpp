// The page "Barriere": the entries' texts as the command line takes them
// (barrier/BarrierEntries.h), computed by the core, answered with the core's
// text and JSON of the result and, where a tunnelling model is chosen, κ over
// T/2 to 2T for the plot.
#include "Separator.h"

#include <barrier/BarrierEntries.h>
#include <barrier/BarrierError.h>
#include <barrier/BarrierText.h>
#include <numtext/NumberText.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <new>
#include <string>
#include <vector>

namespace {

using emscripten::val;

std::optional<std::string> Optional(const val& entries, const char* key) {
    const val value = entries[key];
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    const std::string text = value.as<std::string>();
    return text.empty() ? std::nullopt : std::optional(text);
}

std::string Text(const val& entries, const char* key, const std::string& otherwise) {
    return Optional(entries, key).value_or(otherwise);
}

std::vector<std::string> Texts(const val& entries, const char* key) {
    const val value = entries[key];
    if (value.isUndefined() || value.isNull()) return {};
    std::vector<std::string> texts;
    for (std::string& text : emscripten::vecFromJSArray<std::string>(value))
        if (!text.empty()) texts.push_back(std::move(text));
    return texts;
}

// {dG, k, halfLife, concentrations: [2], dGUnit, T, TUnit, molecularity,
//  standardState, sigma, tunnel, frequency, energies: [3], radii: [2], viscosity}:
// the page's fields, empty for not given; one of dG, k and halfLife is given.
barrier::BarrierEntries EntriesOf(const val& e) {
    barrier::BarrierEntries entries;
    entries.barrier = Optional(e, "dG");
    entries.rate = Optional(e, "k");
    entries.halfLife = Optional(e, "halfLife");
    entries.concentrations = Texts(e, "concentrations");
    entries.energyUnit = Text(e, "dGUnit", entries.energyUnit);
    entries.temperature = Text(e, "T", "");
    entries.temperatureUnit = Text(e, "TUnit", entries.temperatureUnit);
    entries.molecularity = Text(e, "molecularity", entries.molecularity);
    entries.standardState = Text(e, "standardState", entries.standardState);
    entries.degeneracy = Text(e, "sigma", entries.degeneracy);
    entries.tunnelling = Text(e, "tunnel", entries.tunnelling);
    entries.frequency = Optional(e, "frequency");
    entries.energies = Texts(e, "energies");
    entries.radii = Texts(e, "radii");
    entries.viscosity = Optional(e, "viscosity");
    return entries;
}

val Curve(const barrier::BarrierRate& rate) {
    const barrier::BarrierConditions& c = rate.conditions;
    val kelvins = val::array(), kappas = val::array();
    constexpr int Points = 100;
    for (int i = 0; i < Points; ++i) {
        const double kelvin = c.kelvin * (0.5 + 1.5 * i / (Points - 1));
        const double kappa = c.tunnelling == barrier::TunnellingModel::Wigner
                                 ? barrier::WignerKappa(c.wavenumber, kelvin)
                                 : barrier::Eckart(c.wavenumber, c.shape, kelvin).kappa;
        kelvins.call<void>("push", kelvin);
        kappas.call<void>("push", kappa);
    }
    val curve = val::object();
    curve.set("T", kelvins);
    curve.set("kappa", kappas);
    if (rate.crossoverKelvin) curve.set("crossoverT", *rate.crossoverKelvin);
    return curve;
}

// {text, json, curve?} or {failure: {quantity: "viscosity", message: "…"}}.
val ComputeBarrier(const val& entries, const std::string& separatorText) {
    const char separator = web::SeparatorOf(separatorText);
    val answer = val::object();
    const auto fail = [&answer](std::string_view quantity, const std::string& message) {
        val failure = val::object();
        failure.set("quantity", std::string(quantity));
        failure.set("message", numtext::MessageWithPeriod(message));
        answer.set("failure", failure);
    };
    try {
        numtext::SetDecimalSeparator(separator);
        const barrier::BarrierComputation computation = barrier::ComputeEntries(EntriesOf(entries), separator);
        answer.set("text", barrier::BarrierAsText(computation.rates, computation.energyUnit, separator));
        answer.set("json", barrier::BarrierAsJson(computation.rates, computation.energyUnit));
        const barrier::BarrierRate& first = computation.rates.front();
        if (first.conditions.tunnelling != barrier::TunnellingModel::None) answer.set("curve", Curve(first));
    } catch (const barrier::BarrierError& failure) {
        fail(barrier::QuantityId(failure.Concerns()), failure.Message());
    } catch (const numtext::Exception& failure) {
        fail("", failure.Message());
    } catch (const std::bad_alloc&) {
        fail("", numtext::EOutOfMemory().Message());
    }
    return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ardelvik_barrier) {
    emscripten::function("computeBarrier", &ComputeBarrier);
}
