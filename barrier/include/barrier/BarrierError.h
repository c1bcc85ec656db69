// A bad input of a barrier computation, tied to the quantity it concerns, so
// that each front end can name its own option or argument for it:
//
//   BarrierError(Quantity::Viscosity, "-0,5 mPa·s ist keine Viskosität (muss über 0 liegen)")
//   ardelvik-cli shows "--viscosity: -0,5 mPa·s ist keine Viskosität (muss über 0 liegen)",
//   Python raises ValueError("viscosity: …"), the site marks the field.
//
// Message() is Detail() alone; the front end puts the name before it.
#pragma once

#include <numtext/Faults.h>

#include <string>
#include <string_view>

namespace barrier {

enum class Quantity {
    Barrier,         // ΔG‡
    Rate,            // k
    Time,            // half-life or time to a conversion
    Conversion,
    Concentrations,
    Temperature,
    Molecularity,
    StandardState,
    Degeneracy,      // σ
    Frequency,       // imaginary frequency
    Energies,        // reactants, transition state, products
    Radii,
    ReactionDistance,
    Viscosity,
    EnergyUnit,
    TemperatureUnit,
    ViscosityUnit,
    Tunnelling,      // the model's name
    Constants,       // the set's name
};

// The quantity's name as the Python keywords and the page's fields take it:
// "dG", "k", "time", "conversion", "concentrations", "T", "molecularity",
// "standard_state", "sigma", "frequency", "energies", "radii",
// "reaction_distance", "viscosity", "energy_unit", "T_unit", "viscosity_unit",
// "tunnel", "constants".
std::string_view QuantityId(Quantity quantity) noexcept;

class BarrierError : public numtext::Exception {
public:
    BarrierError(Quantity quantity, std::string detail) : numtext::Exception(std::move(detail)), quantity_(quantity) {}
    Quantity Concerns() const noexcept { return quantity_; }
    const char* ClassName() const noexcept override { return "BarrierError"; }

private:
    Quantity quantity_;
};

}  // namespace barrier
