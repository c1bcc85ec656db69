#include <barrier/Units.h>

#include <barrier/BarrierError.h>
#include <barrier/PhysicalConstants.h>

#include <numtext/NumberText.h>

#include <array>
#include <utility>

namespace barrier {
namespace {

template <typename Value, std::size_t N>
std::optional<Value> Lookup(const std::array<std::pair<std::string_view, Value>, N>& names, std::string_view text) {
    for (const auto& [name, value] : names)
        if (name == text) return value;
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, EnergyUnit>, 5> EnergyNames{{
    {"kJ/mol", EnergyUnit::KilojoulePerMole},
    {"kcal/mol", EnergyUnit::KilocaloriePerMole},
    {"Hartree", EnergyUnit::Hartree},
    {"hartree", EnergyUnit::Hartree},
    {"Eh", EnergyUnit::Hartree},
}};

constexpr std::array<std::pair<std::string_view, StandardState>, 7> StateNames{{
    {"1M", StandardState::Molar},
    {"1mol/L", StandardState::Molar},
    {"1 mol/L", StandardState::Molar},
    {"1atm", StandardState::Atmosphere},
    {"1 atm", StandardState::Atmosphere},
    {"1bar", StandardState::Bar},
    {"1 bar", StandardState::Bar},
}};

constexpr std::array<std::pair<std::string_view, TunnellingModel>, 4> TunnellingNames{{
    {"none", TunnellingModel::None},
    {"keine", TunnellingModel::None},
    {"wigner", TunnellingModel::Wigner},
    {"eckart", TunnellingModel::Eckart},
}};

constexpr std::array<std::pair<std::string_view, double>, 4> TimeUnits{{
    {"s", 1.0}, {"min", 60.0}, {"h", 3600.0}, {"d", 86400.0},
}};

}  // namespace

std::string_view QuantityId(Quantity quantity) noexcept {
    switch (quantity) {
        case Quantity::Barrier: return "dG";
        case Quantity::Rate: return "k";
        case Quantity::Time: return "time";
        case Quantity::Conversion: return "conversion";
        case Quantity::Concentrations: return "concentrations";
        case Quantity::Temperature: return "T";
        case Quantity::Molecularity: return "molecularity";
        case Quantity::StandardState: return "standard_state";
        case Quantity::Degeneracy: return "sigma";
        case Quantity::Frequency: return "frequency";
        case Quantity::Energies: return "energies";
        case Quantity::Radii: return "radii";
        case Quantity::ReactionDistance: return "reaction_distance";
        case Quantity::Viscosity: return "viscosity";
        case Quantity::EnergyUnit: return "energy_unit";
        case Quantity::TemperatureUnit: return "T_unit";
        case Quantity::ViscosityUnit: return "viscosity_unit";
        case Quantity::Tunnelling: return "tunnel";
        case Quantity::Constants: return "constants";
    }
    return "";
}

std::optional<EnergyUnit> EnergyUnitByText(std::string_view text) { return Lookup(EnergyNames, text); }

std::string_view EnergyUnitName(EnergyUnit unit) noexcept {
    switch (unit) {
        case EnergyUnit::KilojoulePerMole: return "kJ/mol";
        case EnergyUnit::KilocaloriePerMole: return "kcal/mol";
        case EnergyUnit::Hartree: return "Hartree";
    }
    return "";
}

double JoulePerMole(EnergyUnit unit) noexcept {
    switch (unit) {
        case EnergyUnit::KilojoulePerMole: return 1000;
        case EnergyUnit::KilocaloriePerMole: return 1000 * Calorie;
        case EnergyUnit::Hartree: return HartreeEnergy * Avogadro;
    }
    return 0;
}

std::optional<StandardState> StandardStateByText(std::string_view text) { return Lookup(StateNames, text); }

std::string_view StandardStateName(StandardState state) noexcept {
    switch (state) {
        case StandardState::Molar: return "1 mol/L";
        case StandardState::Atmosphere: return "1 atm";
        case StandardState::Bar: return "1 bar";
    }
    return "";
}

std::optional<TunnellingModel> TunnellingModelByText(std::string_view text) { return Lookup(TunnellingNames, text); }

std::string_view TunnellingModelName(TunnellingModel model) noexcept {
    switch (model) {
        case TunnellingModel::None: return "none";
        case TunnellingModel::Wigner: return "wigner";
        case TunnellingModel::Eckart: return "eckart";
    }
    return "";
}

double ParseDuration(std::string_view text, char decimalSeparator) {
    const auto failure = [&] {
        return BarrierError(Quantity::Time, "'" + std::string(text) +
                                                "' ist keine Zeit: eine Zahl und eine Einheit, s, min, h oder d, etwa 1h");
    };
    std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) throw failure();
    std::size_t start = end + 1;
    while (start > 0 && ((text[start - 1] >= 'a' && text[start - 1] <= 'z'))) --start;
    const auto unit = Lookup(TimeUnits, text.substr(start, end + 1 - start));
    if (!unit || start == 0) throw failure();
    std::string_view number = text.substr(0, start);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    double value;
    try {
        value = numtext::ParseAndRound(number, decimalSeparator);
    } catch (const numtext::Exception&) {
        throw failure();
    }
    if (!(value > 0)) throw BarrierError(Quantity::Time, "Die Zeit '" + std::string(text) + "' muss über 0 liegen");
    return value * *unit;
}

}  // namespace barrier
