#include <barrier/Barrier.h>

#include <barrier/BarrierError.h>

#include "Shown.h"

#include <cmath>

namespace barrier {
namespace {

constexpr double MolarConcentration = 1000;  // c° = 1 mol/L in mol/m³

double ThermalEnergy(const BarrierConditions& conditions) {
    return conditions.constants->gasConstant * conditions.kelvin;  // R·T, J/mol
}

// kB·T/h in 1/s with the chosen constants.
double Frequency(const BarrierConditions& conditions) {
    return std::exp(conditions.constants->lnBoltzmannOverPlanck) * conditions.kelvin;
}

double Pressure(StandardState state) {
    return state == StandardState::Atmosphere ? Atmosphere : state == StandardState::Bar ? Bar : 0;
}

// (R·T·c°/p°)^(m−1): k for ΔG‡ at p° against k for the same number at 1 mol/L.
double StandardStateFactor(const BarrierConditions& conditions) {
    if (conditions.standardState == StandardState::Molar) return 1;
    return std::pow(ThermalEnergy(conditions) * MolarConcentration / Pressure(conditions.standardState),
                    conditions.molecularity - 1);
}

void Check(const BarrierConditions& conditions) {
    if (!(conditions.kelvin > 0) || !std::isfinite(conditions.kelvin))
        throw BarrierError(Quantity::Temperature,
                           "Die Temperatur muss über 0 K liegen, nicht " + Shown(conditions.kelvin) + " K");
    if (conditions.molecularity < 1 || conditions.molecularity > 3)
        throw BarrierError(Quantity::Molecularity, "Die Molekularität ist 1, 2 oder 3, nicht " +
                                                       std::to_string(conditions.molecularity));
    if (!(conditions.degeneracy > 0) || !std::isfinite(conditions.degeneracy))
        throw BarrierError(Quantity::Degeneracy,
                           "Die Entartung σ muss über 0 liegen, nicht " + Shown(conditions.degeneracy));
    if (conditions.diffusion && conditions.molecularity != 2)
        throw BarrierError(Quantity::Radii, "Die Diffusionsgrenze gilt für bimolekulare Schritte (Molekularität 2)");
}

struct Factors {
    double standardState, degeneracy, kappa;
    std::optional<double> crossoverKelvin;
    std::optional<EckartKappaResult> eckart;
    std::optional<DiffusionLimitResult> diffusion;
};

Factors FactorsOf(const BarrierConditions& conditions) {
    Check(conditions);
    Factors factors{StandardStateFactor(conditions), conditions.degeneracy, 1, std::nullopt, std::nullopt, std::nullopt};
    if (conditions.tunnelling != TunnellingModel::None) {
        factors.crossoverKelvin = CrossoverTemperature(conditions.wavenumber);
        if (conditions.tunnelling == TunnellingModel::Wigner) {
            factors.kappa = WignerKappa(conditions.wavenumber, conditions.kelvin);
        } else {
            factors.eckart = Eckart(conditions.wavenumber, conditions.shape, conditions.kelvin);
            factors.kappa = factors.eckart->kappa;
        }
    }
    if (conditions.diffusion) factors.diffusion = DiffusionLimit(*conditions.diffusion, conditions.kelvin);
    return factors;
}

void CheckRange(double rate) {
    if (!(rate > 0) || !std::isfinite(rate))
        throw BarrierError(Quantity::Rate, "k liegt außerhalb des Zahlenbereichs (" + ShownDigits(rate, 4) + ")");
}

}  // namespace

BarrierRate RateFromBarrier(double barrier, const BarrierConditions& conditions) {
    if (!(barrier > 0) || !std::isfinite(barrier))
        throw BarrierError(Quantity::Barrier, "ΔG‡ = " + Shown(barrier / 1000) +
                                                  " kJ/mol ist keine Barriere: ΔG‡ muss über 0 liegen");
    const Factors factors = FactorsOf(conditions);
    const double thermal = ThermalEnergy(conditions);
    BarrierRate result{.conditions = conditions,
                       .barrier = barrier,
                       .transitionStateRate = Frequency(conditions) * std::exp(-barrier / thermal),
                       .rate = 0,
                       .kappa = factors.kappa,
                       .crossoverKelvin = factors.crossoverKelvin,
                       .eckart = factors.eckart,
                       .diffusion = factors.diffusion,
                       .corrections = {},
                       .apparentBarrier = 0};
    double rate = result.transitionStateRate;
    CheckRange(rate);
    const auto apply = [&](CorrectionKind kind, double factor) {
        const double before = rate;
        rate *= factor;
        result.corrections.push_back({kind, factor, 0.0 - thermal * std::log(factor), before, rate});  // +0 for 1
    };
    apply(CorrectionKind::StandardState, factors.standardState);
    apply(CorrectionKind::Degeneracy, factors.degeneracy);
    apply(CorrectionKind::Tunnelling, factors.kappa);
    if (factors.diffusion) apply(CorrectionKind::Diffusion, CollinsKimball(rate, factors.diffusion->rate) / rate);
    CheckRange(rate);
    result.rate = rate;
    result.apparentBarrier = thermal * std::log(Frequency(conditions) / rate);
    return result;
}

BarrierRate BarrierFromRate(double rate, const BarrierConditions& conditions) {
    if (!(rate > 0) || !std::isfinite(rate))
        throw BarrierError(Quantity::Rate, "k muss über 0 liegen, nicht " + ShownDigits(rate, 4));
    const Factors factors = FactorsOf(conditions);
    const double activated = factors.diffusion ? ActivatedFromObserved(rate, factors.diffusion->rate) : rate;
    const double bare = activated / (factors.standardState * factors.degeneracy * factors.kappa);
    const double barrier = ThermalEnergy(conditions) * std::log(Frequency(conditions) / bare);
    if (!(barrier > 0))
        throw BarrierError(Quantity::Rate, "k = " + ShownDigits(rate, 4) +
                                               " ergäbe ΔG‡ ≤ 0: schneller als kB·T/h mit allen Korrekturen");
    return RateFromBarrier(barrier, conditions);
}

double RateFromTime(const TimeCourse& course, int order) {
    if (!(course.seconds > 0) || !std::isfinite(course.seconds))
        throw BarrierError(Quantity::Time, "Die Zeit muss über 0 liegen");
    const double x = course.conversion;
    if (!(x > 0 && x < 1))
        throw BarrierError(Quantity::Conversion, "Der Umsatz liegt zwischen 0 und 1 (ohne beide), nicht " + Shown(x));
    if (order == 1) return -std::log1p(-x) / course.seconds;
    if (order != 2)
        throw BarrierError(Quantity::Molecularity, "Aus einer Zeit nur für erste und zweite Ordnung, nicht " +
                                                       std::to_string(order) + ". Ordnung");
    if (!course.concentrationA)
        throw BarrierError(Quantity::Concentrations, "Zweite Ordnung braucht die Anfangskonzentrationen");
    const double a = *course.concentrationA, b = course.concentrationB.value_or(a);
    if (!(a > 0) || !(b > 0) || !std::isfinite(a + b))
        throw BarrierError(Quantity::Concentrations, "Die Anfangskonzentrationen müssen über 0 liegen");
    if (a == b) return x / (course.seconds * a * (1 - x));
    if (!(b > x * a))
        throw BarrierError(Quantity::Concentrations, "Mit [B]0 = " + Shown(b) + " mol/L setzt A höchstens " +
                                                         Shown(b / a) + " um, nicht " + Shown(x));
    const double remainingA = a * (1 - x), remainingB = b - x * a;
    return std::log(a * remainingB / (b * remainingA)) / (course.seconds * (b - a));
}

}  // namespace barrier
