#include <barrier/Tunnelling.h>

#include <barrier/BarrierError.h>
#include <barrier/PhysicalConstants.h>

#include <boost/math/constants/constants.hpp>
#include <boost/math/quadrature/exp_sinh.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace barrier {
namespace {

using Digits50 = boost::multiprecision::cpp_bin_float_50;

void CheckFrequency(double wavenumber) {
    if (!std::isfinite(wavenumber) || wavenumber == 0)
        throw BarrierError(Quantity::Frequency, "Die imaginäre Frequenz muss eine Zahl ungleich 0 sein (cm⁻¹)");
}

void CheckTemperature(double kelvin) {
    if (!(kelvin > 0) || !std::isfinite(kelvin))
        throw BarrierError(Quantity::Temperature, "Die Temperatur muss über 0 K liegen");
}

// log P(ξ) of the Eckart barrier, without the cancellation of its textbook form
// (Tunnelling.h). Real is double or Digits50.
template <typename Real>
class EckartLogTransmission {
public:
    explicit EckartLogTransmission(const EckartShape& shape)
        : alpha1_(shape.alpha1), alpha2_(shape.alpha2) {
        using std::sqrt;
        const Real quarterPiSquared = boost::math::constants::pi_sqr<Real>() / 4;
        s_ = 1 / sqrt(alpha1_) + 1 / sqrt(alpha2_);
        const Real product = alpha1_ * alpha2_;
        realD_ = product >= quarterPiSquared;
        d_ = 2 * sqrt(realD_ ? product - quarterPiSquared : quarterPiSquared - product);
    }

    Real operator()(const Real& xi) const {
        using std::cos, std::exp, std::expm1, std::log, std::max, std::sqrt;
        if (xi <= 0) return -std::numeric_limits<Real>::infinity();
        const Real a = 2 * sqrt(alpha1_ * xi) / s_;
        const Real b = 2 * sqrt((xi - 1) * alpha1_ + alpha2_) / s_;
        const Real sum = a + b;
        // 2 sinh A sinh B e^−(A+B) and (cosh(A+B) + cosh D) e^−(A+B), both halved.
        const Real numerator = log(-expm1(-2 * a)) + log(-expm1(-2 * b));
        Real denominator;
        if (realD_) {
            // 1 + e^−2S + e^(D−S) + e^(−D−S), its largest term factored out.
            const Real top = max(Real(0), d_ - sum);
            denominator = top + log(exp(-top) * (1 + exp(-2 * sum) + exp(-d_ - sum)) + exp(d_ - sum - top));
        } else {
            const Real c = cos(d_ / 2);
            const Real gap = expm1(-sum);
            denominator = log(gap * gap + 4 * exp(-sum) * c * c);
        }
        return numerator - denominator;
    }

private:
    Real alpha1_, alpha2_, s_, d_;
    bool realD_;
};

struct Integral {
    double value;
    double relativeError;
};

// κ = ∫_0^b P e^(b−x) dx + ∫_0^∞ P(1 + w/b) e^(−w) dw with x = β(E − E0) and
// b = β·ΔV1 = α1·u/(2π): the barrier top splits the two.
template <typename Real>
Integral EckartIntegral(const EckartShape& shape, double reducedFrequency, const Real& tolerance) {
    using std::exp;
    const Real b = Real(shape.alpha1) * Real(reducedFrequency) / (2 * boost::math::constants::pi<Real>());
    const EckartLogTransmission<Real> logP(shape);
    // Built once per thread: their tables take longer than an integral, and
    // they grow them on use (Boost 1.74's integrate() is not const).
    static thread_local boost::math::quadrature::tanh_sinh<Real> below;
    static thread_local boost::math::quadrature::exp_sinh<Real> above;
    Real errorBelow = 0, errorAbove = 0;
    const Real lower = below.integrate([&](const Real& x) { return exp(logP(x / b) + b - x); }, Real(0), b, tolerance,
                                       &errorBelow);
    const Real upper =
        above.integrate([&](const Real& w) { return exp(logP(1 + w / b) - w); }, tolerance, &errorAbove);
    const Real total = lower + upper;
    return {static_cast<double>(total), static_cast<double>((errorBelow + errorAbove) / total)};
}

// A bound of the integrand's relative rounding error in doubles: the exponent
// it is formed from sums terms as large as b + the span of x that matters, and
// A + B and D, each rounded a few times.
double RoundingBound(const EckartShape& shape, double reducedFrequency) {
    const double b = shape.alpha1 * reducedFrequency / (2 * boost::math::constants::pi<double>());
    const double d = 2 * std::sqrt(std::abs(shape.alpha1 * shape.alpha2 - 2.4674011002723395));
    const double sum = 2 * std::sqrt(shape.alpha2) * 4;  // A + B up to ξ ≈ 16
    return 16 * std::numeric_limits<double>::epsilon() * (2 * b + 50 + sum + d);
}

std::string Quoted(std::string_view text) { return std::string(text); }

}  // namespace

double ReducedFrequency(double wavenumber, double kelvin) {
    CheckFrequency(wavenumber);
    CheckTemperature(kelvin);
    return Planck * SpeedOfLight * 100 * std::abs(wavenumber) / (Boltzmann * kelvin);
}

double CrossoverTemperature(double wavenumber) {
    CheckFrequency(wavenumber);
    return Planck * SpeedOfLight * 100 * std::abs(wavenumber) / (2 * boost::math::constants::pi<double>() * Boltzmann);
}

double WignerKappa(double wavenumber, double kelvin) {
    const double u = ReducedFrequency(wavenumber, kelvin);
    return 1 + u * u / 24;
}

EckartShape EckartShapeOf(double wavenumber, double reactants, double transitionState, double products,
                          const EnergyTexts& texts) {
    CheckFrequency(wavenumber);
    const double upperWell = std::max(reactants, products), lowerWell = std::min(reactants, products);
    if (!(transitionState > upperWell) || !std::isfinite(transitionState) || !std::isfinite(lowerWell))
        throw BarrierError(Quantity::Energies, "Die Energien ergeben keine Barriere: der Übergangszustand (" +
                                                   Quoted(texts.transitionState) + ") liegt nicht über den Edukten (" +
                                                   Quoted(texts.reactants) + ") und den Produkten (" +
                                                   Quoted(texts.products) + ")");
    EckartShape shape;
    shape.barrier1 = transitionState - upperWell;
    shape.barrier2 = transitionState - lowerWell;
    const double quantum = MolarPlanckTimesC * 100 * std::abs(wavenumber);  // h·c·ν̃·N_A, J/mol
    shape.alpha1 = 2 * boost::math::constants::pi<double>() * shape.barrier1 / quantum;
    shape.alpha2 = 2 * boost::math::constants::pi<double>() * shape.barrier2 / quantum;
    return shape;
}

EckartKappaResult EckartKappa(const EckartShape& shape, double reducedFrequency) {
    const auto failure = [] {
        return BarrierError(Quantity::Frequency, "Das Eckart-Integral erreicht die Genauigkeit 1e-10 nicht");
    };
    const double rounding = RoundingBound(shape, reducedFrequency);
    if (rounding < EckartTolerance / 10) {
        const Integral quick = EckartIntegral<double>(shape, reducedFrequency, 1e-11);
        const double bound = quick.relativeError + rounding;
        if (std::isfinite(quick.value) && bound <= EckartTolerance) return {quick.value, bound, false};
    }
    const Integral exact = EckartIntegral<Digits50>(shape, reducedFrequency, Digits50("1e-20"));
    if (!std::isfinite(exact.value))
        throw BarrierError(Quantity::Frequency, "κ nach Eckart liegt außerhalb des Zahlenbereichs (über 1e308)");
    if (!(exact.relativeError <= EckartTolerance)) throw failure();
    return {exact.value, std::max(exact.relativeError, std::numeric_limits<double>::epsilon()), true};
}

EckartKappaResult Eckart(double wavenumber, const EckartShape& shape, double kelvin) {
    return EckartKappa(shape, ReducedFrequency(wavenumber, kelvin));
}

}  // namespace barrier
