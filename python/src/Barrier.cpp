#include "Barrier.h"

#include "Arguments.h"
#include "KeptFloatSettings.h"

#include <analysis/DoubleText.h>
#include <analysis/Units.h>
#include <barrier/BarrierEntries.h>
#include <barrier/BarrierError.h>
#include <barrier/BarrierText.h>
#include <barrier/Tunnelling.h>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace pyardelvik {
namespace {

// What a function is given: ΔG‡, k, or a time (to a conversion; a half-life by default).
enum class Given { Barrier, Rate, Time };

// The keyword each quantity is passed as; ΔG‡ in barrier_from_rate is its k,
// and both units are dG_unit or energy_unit.
std::string KeywordOf(barrier::Quantity quantity, Given given) {
    using barrier::Quantity;
    if (given == Given::Rate && quantity == Quantity::Barrier) return "k";
    if (quantity == Quantity::EnergyUnit) return "dG_unit/energy_unit";
    return std::string(barrier::QuantityId(quantity));
}

// A number as the core reads an entry: its shortest text reads back as the same double.
std::string Entry(double value) { return analysis::ShortestText(value); }

std::vector<std::string> Entries(const std::optional<std::vector<double>>& values) {
    std::vector<std::string> texts;
    if (values)
        for (const double value : *values) texts.push_back(Entry(value));
    return texts;
}

struct Options {
    std::string dGUnit, TUnit;
    int molecularity;
    std::string standardState;
    double sigma;
    std::string tunnel;
    std::optional<double> frequency;
    std::optional<std::vector<double>> energies;
    std::optional<std::string> energyUnit;
    std::optional<std::vector<double>> radii;
    std::optional<double> reactionDistance;
    py::object viscosity;
    std::string viscosityUnit, constants;
    // barrier_from_time's: the time as `ardelvik-cli barrier --time` takes it, of A's conversion
    std::optional<std::string> time{};
    double conversion = 0.5;
    std::optional<std::vector<double>> concentrations{};
};

barrier::BarrierEntries EntriesOf(const Options& o) {
    barrier::BarrierEntries e;
    e.energyUnit = o.dGUnit;
    e.temperatureUnit = o.TUnit;
    e.molecularity = std::to_string(o.molecularity);
    e.standardState = o.standardState;
    e.degeneracy = Entry(o.sigma);
    e.tunnelling = o.tunnel;
    if (o.frequency) e.frequency = Entry(*o.frequency);
    e.energies = Entries(o.energies);
    e.energiesUnit = o.energyUnit.value_or("");
    e.radii = Entries(o.radii);
    if (o.reactionDistance) e.reactionDistance = Entry(*o.reactionDistance);
    if (!o.viscosity.is_none())
        e.viscosity = py::isinstance<py::str>(o.viscosity) ? o.viscosity.cast<std::string>()
                                                            : Entry(o.viscosity.cast<double>());
    e.viscosityUnit = o.viscosityUnit;
    e.constants = o.constants;
    if (o.time) {
        e.time = o.time;
        e.conversion = Entry(o.conversion);
        e.concentrations = Entries(o.concentrations);
    }
    return e;
}

bool IsScalar(const py::object& value) { return py::module_::import("numpy").attr("ndim")(value).cast<int>() == 0; }

py::object Shaped(const std::vector<double>& values, const std::vector<py::ssize_t>& shape) {
    if (shape.empty()) return py::float_(values.front());
    py::array_t<double> array(shape);
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

// The itemised results of every element, as a dict of arrays in the shape of
// the broadcast inputs (floats for scalars), the same keys as the JSON of
// `ardelvik-cli barrier`.
py::dict Results(const std::vector<barrier::BarrierRate>& rates, const std::vector<py::ssize_t>& shape,
                 barrier::EnergyUnit unit) {
    const auto column = [&](auto value) {
        std::vector<double> values;
        for (const barrier::BarrierRate& rate : rates) values.push_back(value(rate));
        return Shaped(values, shape);
    };
    const double perUnit = barrier::JoulePerMole(unit);
    const barrier::BarrierRate& first = rates.front();
    py::dict result;
    result["constants"] = std::string(first.conditions.constants->name);
    result["T"] = column([](const auto& r) { return r.conditions.kelvin; });
    result["dG"] = column([&](const auto& r) { return r.barrier / perUnit; });
    result["energyUnit"] = std::string(barrier::EnergyUnitName(unit));
    result["standardState"] = std::string(barrier::StandardStateName(first.conditions.standardState));
    result["molecularity"] = first.conditions.molecularity;
    result["k"] = column([](const auto& r) { return r.rate; });
    result["kUnit"] = std::string(barrier::RateUnitName(first.conditions.molecularity));
    result["kStandardState"] = "1 mol/L";
    result["kappa"] = column([](const auto& r) { return r.kappa; });
    result["tunnelling"] = std::string(barrier::TunnellingModelName(first.conditions.tunnelling));
    result["crossoverT"] = first.crossoverKelvin ? py::object(py::float_(*first.crossoverKelvin)) : py::none();
    py::list corrections;
    for (std::size_t i = 0; i < first.corrections.size(); ++i) {
        py::dict item;
        item["name"] = std::string(barrier::CorrectionId(first.corrections[i].kind));
        item["factor"] = column([i](const auto& r) { return r.corrections[i].factor; });
        item["dG"] = column([&](const auto& r) { return r.corrections[i].barrier / perUnit; });
        item["kBefore"] = column([i](const auto& r) { return r.corrections[i].rateBefore; });
        item["kAfter"] = column([i](const auto& r) { return r.corrections[i].rateAfter; });
        corrections.append(item);
    }
    result["corrections"] = corrections;
    py::list notes;
    for (const barrier::BarrierRate& rate : rates) {
        for (const std::string& note : barrier::Notes(rate, '.'))
            notes.append(shape.empty() ? note : "T = " + Entry(rate.conditions.kelvin) + " K: " + note);
    }
    result["notes"] = notes;
    return result;
}

// `value` is ΔG‡ or k, numbers that broadcast with T; for a time, options.time
// holds it and `value` is a placeholder of no shape.
py::dict Compute(const py::object& value, const py::object& temperature, Given given, const Options& options) {
    const py::module_ numpy = py::module_::import("numpy");
    const py::tuple broadcast = numpy.attr("broadcast_arrays")(
        NumbersArgument(value, given == Given::Rate ? "k" : "dG"), NumbersArgument(temperature, "T"));
    const py::array_t<double> values = numpy.attr("ascontiguousarray")(broadcast[0], "float64");
    const py::array_t<double> kelvins = numpy.attr("ascontiguousarray")(broadcast[1], "float64");
    std::vector<py::ssize_t> shape(values.shape(), values.shape() + values.ndim());
    if (IsScalar(value) && IsScalar(temperature)) shape.clear();
    if (values.size() == 0) throw py::value_error("T: mindestens ein Wert");
    barrier::BarrierEntries entries = EntriesOf(options);
    const SeparatorScope scope('.');
    const KeptFloatSettings settings;
    std::vector<barrier::BarrierRate> rates;
    barrier::EnergyUnit unit{};
    try {
        for (py::ssize_t i = 0; i < values.size(); ++i) {
            if (given != Given::Time) (given == Given::Rate ? entries.rate : entries.barrier) = Entry(values.data()[i]);
            entries.temperature = Entry(kelvins.data()[i]);
            barrier::BarrierComputation computation = barrier::ComputeEntries(entries, '.');
            unit = computation.energyUnit;
            rates.push_back(std::move(computation.rates.front()));
        }
    } catch (const barrier::BarrierError& error) {
        throw py::value_error(KeywordOf(error.Concerns(), given) + ": " + error.Message());
    }
    return Results(rates, shape, unit);
}

double Kelvin(double value, const std::string& unit) {
    const auto parsed = analysis::TemperatureUnitByText(unit);
    if (!parsed)
        throw py::value_error("T_unit: '" + unit + "' kennt das Programm nicht; möglich: " +
                              std::string(analysis::KnownTemperatureUnits()));
    return analysis::ToCelsius(value, *parsed) + analysis::CelsiusOffset;
}

template <typename Kappa>
py::object KappaOver(const py::object& temperature, const std::string& unit, Kappa kappa) {
    const py::array_t<double> kelvins =
        py::module_::import("numpy").attr("ascontiguousarray")(NumbersArgument(temperature, "T"), "float64");
    std::vector<py::ssize_t> shape(kelvins.shape(), kelvins.shape() + kelvins.ndim());
    if (IsScalar(temperature)) shape.clear();
    std::vector<double> values;
    const KeptFloatSettings settings;
    try {
        for (py::ssize_t i = 0; i < kelvins.size(); ++i) values.push_back(kappa(Kelvin(kelvins.data()[i], unit)));
    } catch (const barrier::BarrierError& error) {
        throw py::value_error(KeywordOf(error.Concerns(), Given::Barrier) + ": " + error.Message());
    }
    if (values.empty()) return py::array_t<double>(shape);
    return Shaped(values, shape);
}

constexpr const char* RateDoc = R"(k from a computed barrier ΔG‡, every correction itemised.

k = κ·σ·(kB·T/h)·(c°)^(1−m)·e^(−ΔG‡/RT) in (L/mol)^(m−1)/s. dG and T broadcast
as numpy arrays do (a T array gives κ(T) curves). Returns a dict with the keys
of `ardelvik-cli barrier --format json`: k, kappa, dG (as used), crossoverT,
corrections (name, factor, dG, kBefore, kAfter), notes, units and standard
states; arrays in the inputs' shape, floats for scalars.

>>> r = ardelvik.rate_from_barrier(17.26, 25, dG_unit="kcal/mol")
>>> round(r["k"], 4)
1.3855
)";

constexpr const char* BarrierDoc = R"(ΔG‡ behind a rate constant k, the same chain backwards.

The same arguments and result as rate_from_barrier, with k in (L/mol)^(m−1)/s
(observed, where radii ask for the diffusion limit) in place of dG.

>>> round(ardelvik.barrier_from_rate(1.925e-4, 25)["dG"], 2)
94.23
)";

constexpr const char* TimeDoc = R"(ΔG‡ behind a half-life or the time to a conversion, as `ardelvik-cli barrier
--half-life` and `--time` give it.

time is a text with its unit, as the command line takes it: "1h", "30 min",
"2.5 d", "90s" (s, min, h, d). conversion is A's at that time, 0.5 for a
half-life. The order is the molecularity: first order, k = −ln(1 − X)/t;
second order (−d[A]/dt = k[A][B]) with concentrations=[A0] for [A]0 = [B]0,
k = X/(t·[A]0·(1 − X)), or [A0, B0] in mol/L. k is then taken back to ΔG‡ as
barrier_from_rate takes it, with the same keywords, T broadcast as there, and
the same result ("k" is the rate constant of the time).

>>> round(ardelvik.barrier_from_time("1h", 25)["dG"], 2)
94.23
>>> r = ardelvik.barrier_from_time("10 min", 25, conversion=0.9, molecularity=2, concentrations=[0.1, 0.2])
>>> round(r["k"], 5)
0.02841
)";

}  // namespace

void BindBarrier(py::module_& module) {
    const auto common = [](auto&&... front) {
        return std::tuple(front..., py::kw_only(), py::arg("dG_unit") = "kJ/mol", py::arg("T_unit") = "C",
                          py::arg("molecularity") = 1, py::arg("standard_state") = "1M", py::arg("sigma") = 1.0,
                          py::arg("tunnel") = "none", py::arg("frequency") = py::none(),
                          py::arg("energies") = py::none(), py::arg("energy_unit") = py::none(),
                          py::arg("radii") = py::none(), py::arg("reaction_distance") = py::none(),
                          py::arg("viscosity") = py::none(), py::arg("viscosity_unit") = "mPa·s",
                          py::arg("constants") = "codata2018");
    };
    const auto bind = [&](const char* name, const char* keyword, Given given, const char* doc) {
        std::apply(
            [&](auto&&... arguments) {
                module.def(
                    name,
                    [given](const py::object& value, const py::object& temperature, const std::string& dGUnit,
                               const std::string& TUnit, int molecularity, const std::string& standardState,
                               double sigma, const std::string& tunnel, std::optional<double> frequency,
                               std::optional<std::vector<double>> energies, std::optional<std::string> energyUnit,
                               std::optional<std::vector<double>> radii, std::optional<double> reactionDistance,
                               const py::object& viscosity, const std::string& viscosityUnit,
                               const std::string& constants) {
                        return Compute(value, temperature, given,
                                       {dGUnit, TUnit, molecularity, standardState, sigma, tunnel, frequency,
                                        energies, energyUnit, radii, reactionDistance, viscosity, viscosityUnit,
                                        constants});
                    },
                    arguments..., doc);
            },
            common(py::arg(keyword), py::arg("T")));
    };
    bind("rate_from_barrier", "dG", Given::Barrier, RateDoc);
    bind("barrier_from_rate", "k", Given::Rate, BarrierDoc);
    std::apply(
        [&](auto&&... arguments) {
            module.def(
                "barrier_from_time",
                [](const py::object& time, const py::object& temperature, const std::string& dGUnit,
                   const std::string& TUnit, int molecularity, const std::string& standardState, double sigma,
                   const std::string& tunnel, std::optional<double> frequency,
                   std::optional<std::vector<double>> energies, std::optional<std::string> energyUnit,
                   std::optional<std::vector<double>> radii, std::optional<double> reactionDistance,
                   const py::object& viscosity, const std::string& viscosityUnit, const std::string& constants,
                   double conversion, std::optional<std::vector<double>> concentrations) {
                    return Compute(py::float_(0.0), temperature, Given::Time,
                                   {dGUnit, TUnit, molecularity, standardState, sigma, tunnel, frequency, energies,
                                    energyUnit, radii, reactionDistance, viscosity, viscosityUnit, constants,
                                    TextArgument(time, "time"), conversion, concentrations});
                },
                arguments..., py::arg("conversion") = 0.5, py::arg("concentrations") = py::none(), TimeDoc);
        },
        common(py::arg("time"), py::arg("T")));

    module.def(
        "kappa_wigner",
        [](double frequency, const py::object& temperature, const std::string& TUnit) {
            return KappaOver(temperature, TUnit, [frequency](double kelvin) {
                return barrier::WignerKappa(frequency, kelvin);
            });
        },
        py::arg("frequency"), py::arg("T"), py::kw_only(), py::arg("T_unit") = "C",
        "Wigner's κ = 1 + u²/24, u = h·c·ν̃/(kB·T), for the imaginary frequency ν̃ in cm⁻¹ (its magnitude).");
    module.def(
        "kappa_eckart",
        [](double frequency, const std::vector<double>& energies, const py::object& temperature,
           const std::string& energyUnit, const std::string& TUnit) {
            const auto unit = barrier::EnergyUnitByText(energyUnit);
            if (!unit)
                throw py::value_error("energy_unit: '" + energyUnit + "' kennt das Programm nicht; möglich: " +
                                      std::string(barrier::KnownEnergyUnits));
            if (energies.size() != 3)
                throw py::value_error("energies: Edukte, Übergangszustand und Produkte, 3 Zahlen, nicht " +
                                      std::to_string(energies.size()));
            const double perMole = barrier::JoulePerMole(*unit);
            barrier::EckartShape shape;
            try {
                shape = barrier::EckartShapeOf(frequency, energies[0] * perMole, energies[1] * perMole,
                                               energies[2] * perMole,
                                               {Entry(energies[0]), Entry(energies[1]), Entry(energies[2])});
            } catch (const barrier::BarrierError& error) {
                throw py::value_error(KeywordOf(error.Concerns(), Given::Barrier) + ": " + error.Message());
            }
            return KappaOver(temperature, TUnit, [&](double kelvin) {
                return barrier::Eckart(frequency, shape, kelvin).kappa;
            });
        },
        py::arg("frequency"), py::arg("energies"), py::arg("T"), py::kw_only(), py::arg("energy_unit") = "kJ/mol",
        py::arg("T_unit") = "C",
        "The unsymmetric Eckart κ (Johnston and Heicklen 1962) for the imaginary frequency in cm⁻¹ and the\n"
        "energies of reactants, transition state and products; the integral to 1e-10 relative.");
}

}  // namespace pyardelvik
