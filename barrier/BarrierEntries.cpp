#include <barrier/BarrierEntries.h>

#include <barrier/BarrierError.h>

#include <analysis/TemperatureRange.h>
#include <analysis/Units.h>
#include <numtext/NumberText.h>

#include <array>

namespace barrier {
namespace {

constexpr double Angstrom = 1e-10;

class Reader {
public:
    explicit Reader(char separator) : separator_(separator) {}

    double Number(std::string_view text, Quantity quantity) const {
        try {
            return numtext::ParseAndRound(text, separator_);
        } catch (const numtext::Exception& failure) {
            throw BarrierError(quantity, failure.Message());
        }
    }

    std::vector<double> Numbers(const std::vector<std::string>& texts, std::size_t least, std::size_t most,
                                Quantity quantity, std::string_view what) const {
        if (texts.size() < least || texts.size() > most)
            throw BarrierError(quantity, std::string(what) + ": " +
                                             (least == most ? std::to_string(least) + " Zahlen"
                                                            : std::to_string(least) + " oder " + std::to_string(most) +
                                                                  " Zahlen") +
                                             ", nicht " + std::to_string(texts.size()));
        std::vector<double> values;
        for (const std::string& text : texts) values.push_back(Number(text, quantity));
        return values;
    }

    char Separator() const { return separator_; }

private:
    char separator_;
};

template <typename Value>
Value Known(std::optional<Value> value, std::string_view text, Quantity quantity, std::string_view known) {
    if (!value)
        throw BarrierError(quantity, "'" + std::string(text) + "' kennt das Programm nicht; möglich: " + std::string(known));
    return *value;
}

std::vector<double> Kelvins(const BarrierEntries& entries, const Reader& read) {
    const auto unit = Known(analysis::TemperatureUnitByText(entries.temperatureUnit), entries.temperatureUnit,
                            Quantity::TemperatureUnit, analysis::KnownTemperatureUnits());
    const double offset = unit == analysis::TemperatureUnit::Celsius ? analysis::CelsiusOffset : 0;
    std::vector<double> kelvins;
    if (entries.temperature.find(':') == std::string::npos) {
        kelvins.push_back(read.Number(entries.temperature, Quantity::Temperature) + offset);
        return kelvins;
    }
    try {
        const analysis::TemperatureRange range = analysis::ParseRange(entries.temperature, read.Separator());
        for (std::size_t i = 0; i < range.Count(); ++i) kelvins.push_back(range.Celsius(i) + offset);
    } catch (const numtext::Exception& failure) {
        throw BarrierError(Quantity::Temperature, failure.Message());
    }
    return kelvins;
}

// "986,79", "-986,79" or "986,79i", each optionally followed by its unit.
double Wavenumber(std::string_view text, const Reader& read) {
    std::string_view number = text;
    for (std::string_view unit : {"cm⁻¹", "cm-1", "cm^-1", "/cm"})
        if (number.ends_with(unit)) number.remove_suffix(unit.size());
    while (number.ends_with(' ')) number.remove_suffix(1);
    if (number.ends_with('i')) number.remove_suffix(1);
    try {
        return numtext::ParseAndRound(number, read.Separator());
    } catch (const numtext::Exception&) {
        throw BarrierError(Quantity::Frequency, "'" + std::string(text) +
                                                    "' ist keine Frequenz: eine Zahl in cm⁻¹, imaginär negativ oder mit "
                                                    "i geschrieben (986,79, -986,79, 986,79i)");
    }
}

double ViscosityFactor(std::string_view unit) {
    constexpr std::array<std::string_view, 5> milli{"mPa·s", "mPas", "mPa s", "cP", "mPa*s"};
    constexpr std::array<std::string_view, 4> whole{"Pa·s", "Pas", "Pa s", "Pa*s"};
    for (std::string_view name : milli)
        if (unit == name) return 1e-3;
    for (std::string_view name : whole)
        if (unit == name) return 1;
    throw BarrierError(Quantity::ViscosityUnit,
                       "'" + std::string(unit) + "' kennt das Programm nicht; möglich: mPa·s, cP, Pa·s");
}

std::optional<DiffusionInput> DiffusionOf(const BarrierEntries& entries, const Reader& read) {
    if (entries.radii.empty()) {
        if (entries.viscosity || entries.reactionDistance)
            throw BarrierError(Quantity::Radii, "Die Diffusionsgrenze braucht die Radien beider Partner (Å)");
        return std::nullopt;
    }
    const std::vector<double> radii = read.Numbers(entries.radii, 2, 2, Quantity::Radii, "Radien in Å");
    DiffusionInput input{radii[0] * Angstrom, radii[1] * Angstrom};
    if (entries.reactionDistance)
        input.reactionDistance = read.Number(*entries.reactionDistance, Quantity::ReactionDistance) * Angstrom;
    if (!entries.viscosity)
        throw BarrierError(Quantity::Viscosity,
                           "Die Diffusionsgrenze braucht die Viskosität (mPa·s) oder 'water' für die von Wasser bei T");
    if (*entries.viscosity != "water" && *entries.viscosity != "Wasser")
        input.viscosity = read.Number(*entries.viscosity, Quantity::Viscosity) * ViscosityFactor(entries.viscosityUnit);
    return input;
}

BarrierConditions ConditionsOf(const BarrierEntries& entries, EnergyUnit unit, const Reader& read) {
    BarrierConditions conditions;
    const double molecularity = read.Number(entries.molecularity, Quantity::Molecularity);
    if (molecularity != 1 && molecularity != 2 && molecularity != 3)
        throw BarrierError(Quantity::Molecularity, "Die Molekularität ist 1, 2 oder 3, nicht " + entries.molecularity);
    conditions.molecularity = static_cast<int>(molecularity);
    conditions.standardState = Known(StandardStateByText(entries.standardState), entries.standardState,
                                     Quantity::StandardState, KnownStandardStates);
    conditions.degeneracy = read.Number(entries.degeneracy, Quantity::Degeneracy);
    conditions.tunnelling = Known(TunnellingModelByText(entries.tunnelling), entries.tunnelling, Quantity::Tunnelling,
                                  KnownTunnellingModels);
    conditions.constants = analysis::ConstantsByName(entries.constants);
    if (!conditions.constants)
        throw BarrierError(Quantity::Constants, "'" + entries.constants + "' gibt es nicht; möglich: codata2018, ardelvik");
    if (conditions.tunnelling != TunnellingModel::None) {
        if (!entries.frequency)
            throw BarrierError(Quantity::Frequency, "Die Tunnelkorrektur braucht die imaginäre Frequenz (cm⁻¹)");
        conditions.wavenumber = Wavenumber(*entries.frequency, read);
    }
    if (conditions.tunnelling == TunnellingModel::Eckart) {
        const EnergyUnit energiesUnit =
            entries.energiesUnit.empty() ? unit
                                         : Known(EnergyUnitByText(entries.energiesUnit), entries.energiesUnit,
                                                 Quantity::EnergyUnit, KnownEnergyUnits);
        const std::vector<double> e = read.Numbers(entries.energies, 3, 3, Quantity::Energies,
                                                   "Energien von Edukten, Übergangszustand und Produkten");
        const double perMole = JoulePerMole(energiesUnit);
        conditions.shape = EckartShapeOf(conditions.wavenumber, e[0] * perMole, e[1] * perMole, e[2] * perMole,
                                         {entries.energies[0], entries.energies[1], entries.energies[2]});
    } else if (!entries.energies.empty()) {
        throw BarrierError(Quantity::Energies, "Die Energien gelten nur dem Eckart-Profil (Tunneln eckart)");
    }
    conditions.diffusion = DiffusionOf(entries, read);
    return conditions;
}

}  // namespace

BarrierComputation ComputeEntries(const BarrierEntries& entries, char decimalSeparator) {
    const Reader read(decimalSeparator);
    const int given = !!entries.barrier + !!entries.rate + !!entries.halfLife + !!entries.time;
    if (given != 1)
        throw BarrierError(Quantity::Barrier, "Genau eine Angabe von ΔG‡, k, Halbwertszeit oder Zeit bis zum Umsatz");
    const EnergyUnit unit =
        Known(EnergyUnitByText(entries.energyUnit), entries.energyUnit, Quantity::EnergyUnit, KnownEnergyUnits);
    BarrierConditions conditions = ConditionsOf(entries, unit, read);
    const std::vector<double> kelvins = Kelvins(entries, read);

    std::optional<double> rate;
    if (entries.rate) rate = read.Number(*entries.rate, Quantity::Rate);
    if (entries.halfLife || entries.time) {
        TimeCourse course{.seconds = ParseDuration(entries.halfLife ? *entries.halfLife : *entries.time, decimalSeparator)};
        if (entries.time) {
            if (!entries.conversion)
                throw BarrierError(Quantity::Conversion, "Die Zeit bis zum Umsatz braucht den Umsatz, etwa 0,9");
            course.conversion = read.Number(*entries.conversion, Quantity::Conversion);
        }
        const std::vector<double> c =
            read.Numbers(entries.concentrations, conditions.molecularity == 1 ? 0 : 1,
                         conditions.molecularity == 1 ? 0 : 2, Quantity::Concentrations,
                         "Anfangskonzentrationen in mol/L");
        if (!c.empty()) course.concentrationA = c[0];
        if (c.size() > 1) course.concentrationB = c[1];
        rate = RateFromTime(course, conditions.molecularity);
    } else if (!entries.concentrations.empty()) {
        throw BarrierError(Quantity::Concentrations, "Die Konzentrationen gelten nur einer Zeit (Halbwertszeit, Umsatz)");
    }
    const double barrier = entries.barrier ? read.Number(*entries.barrier, Quantity::Barrier) * JoulePerMole(unit) : 0;

    BarrierComputation computation{{}, unit};
    for (const double kelvin : kelvins) {
        conditions.kelvin = kelvin;
        try {
            computation.rates.push_back(rate ? BarrierFromRate(*rate, conditions) : RateFromBarrier(barrier, conditions));
        } catch (const BarrierError& failure) {
            // The k of a time was typed as the time: its failure is the time's.
            if (failure.Concerns() == Quantity::Rate && (entries.halfLife || entries.time))
                throw BarrierError(Quantity::Time, failure.Message());
            throw;
        }
    }
    return computation;
}

}  // namespace barrier
