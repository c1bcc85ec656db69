#include <barrier/Diffusion.h>

#include <barrier/BarrierError.h>
#include <barrier/PhysicalConstants.h>

#include "Shown.h"

#include <boost/math/constants/constants.hpp>

#include <array>
#include <cmath>

namespace barrier {
namespace {

constexpr double WaterLowest = 253.15, WaterHighest = 383.15;  // K

std::string Celsius(double kelvin) { return Shown(kelvin - analysis::CelsiusOffset); }

}  // namespace

bool WaterViscosityKnown(double kelvin) noexcept { return kelvin >= WaterLowest && kelvin <= WaterHighest; }

double WaterViscosity(double kelvin) {
    if (!WaterViscosityKnown(kelvin))
        throw BarrierError(Quantity::Viscosity, "Die Viskosität von Wasser ist nur von -20 bis 110 °C bekannt "
                                                "(Huber et al. 2009), nicht bei " + Celsius(kelvin) + " °C");
    constexpr std::array<double, 4> a{280.68, 511.45, 61.131, 0.45903}, b{-1.9, -7.7, -19.6, -40.0};
    double micro = 0;
    for (std::size_t i = 0; i < a.size(); ++i) micro += a[i] * std::pow(kelvin / 300, b[i]);
    return micro * 1e-6;
}

DiffusionLimitResult DiffusionLimit(const DiffusionInput& input, double kelvin) {
    if (!(input.radiusA > 0) || !(input.radiusB > 0) || !std::isfinite(input.radiusA + input.radiusB))
        throw BarrierError(Quantity::Radii, "Die Radien müssen über 0 liegen, nicht " + Shown(input.radiusA * 1e10) + " und " + Shown(input.radiusB * 1e10) + " Å");
    if (input.reactionDistance && !(*input.reactionDistance > 0 && std::isfinite(*input.reactionDistance)))
        throw BarrierError(Quantity::ReactionDistance, "Der Reaktionsabstand muss über 0 liegen");
    if (input.viscosity && !(*input.viscosity > 0 && std::isfinite(*input.viscosity)))
        throw BarrierError(Quantity::Viscosity, "Die Viskosität muss über 0 liegen, nicht " + Shown(*input.viscosity * 1e3) + " mPa·s");
    const double pi = boost::math::constants::pi<double>();
    DiffusionLimitResult result;
    result.viscosity = input.viscosity ? *input.viscosity : WaterViscosity(kelvin);
    result.diffusion = Boltzmann * kelvin / (6 * pi * result.viscosity) * (1 / input.radiusA + 1 / input.radiusB);
    result.reactionDistance = input.reactionDistance.value_or(input.radiusA + input.radiusB);
    result.rate = 4 * pi * result.reactionDistance * result.diffusion * Avogadro * 1000;  // m³ → L
    return result;
}

double CollinsKimball(double activated, double limit) noexcept { return activated * limit / (activated + limit); }

double ActivatedFromObserved(double observed, double limit) {
    if (!(observed < limit))
        throw BarrierError(Quantity::Rate, "k = " + ShownDigits(observed, 4) +
                                               " L/(mol·s) erreicht die Diffusionsgrenze k_D = " +
                                               ShownDigits(limit, 4) + " L/(mol·s): keine Barriere dahinter");
    return observed * limit / (limit - observed);
}

}  // namespace barrier
