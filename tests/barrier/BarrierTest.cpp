// k from ΔG‡ and back with every correction itemised, the standard state, the
// diffusion limit and rate constants from times, against published values and
// closed forms evaluated independently (mpmath, 30 digits, the values below).
#include <barrier/Barrier.h>
#include <barrier/BarrierError.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace barrier;

namespace {

constexpr double Kcal = 4184, KJ = 1000;

Quantity Concerned(const std::function<void()>& compute) {
    try {
        compute();
    } catch (const BarrierError& error) {
        return error.Concerns();
    }
    ADD_FAILURE() << "no BarrierError";
    return Quantity::Constants;
}

TEST(Barrier, RateFromBarrierAndBack) {
    // kB·T/h·e^(−ΔG‡/RT) at 298.15 K, ΔG‡ = 17.26 kcal/mol: 1.38546089228365749 /s (mpmath).
    const BarrierRate plain = RateFromBarrier(17.26 * Kcal, {.kelvin = 298.15});
    EXPECT_NEAR(plain.rate / 1.38546089228365749, 1, 1e-13);
    EXPECT_EQ(plain.corrections.size(), 3u) << "standard state, σ and tunnelling are always listed";
    for (const Correction& c : plain.corrections) EXPECT_EQ(c.factor, 1);

    // The inverse recovers ΔG‡ through every correction, the diffusion limit included.
    const BarrierConditions full{.kelvin = 310,
                                 .molecularity = 2,
                                 .standardState = StandardState::Atmosphere,
                                 .degeneracy = 3,
                                 .tunnelling = TunnellingModel::Eckart,
                                 .wavenumber = 986.79,
                                 .shape = EckartShapeOf(986.79, 0, 3.3 * Kcal, -13.1 * Kcal, {}),
                                 .diffusion = DiffusionInput{2.59e-10, 2.71e-10, std::nullopt, 0.891e-3}};
    for (const double dG : {5 * KJ, 40 * KJ, 17.26 * Kcal, 150 * KJ}) {
        SCOPED_TRACE(dG);
        const BarrierRate forward = RateFromBarrier(dG, full);
        ASSERT_EQ(forward.corrections.size(), 4u);
        double k = forward.transitionStateRate;
        for (const Correction& c : forward.corrections) {
            EXPECT_EQ(c.rateBefore, k) << "each correction starts where the one before ended";
            EXPECT_NEAR(c.rateAfter / (c.rateBefore * c.factor), 1, 1e-15);
            EXPECT_NEAR(c.barrier, -8.31446261815324 * 310 * std::log(c.factor), 1e-9 * 1000);
            k = c.rateAfter;
        }
        EXPECT_EQ(k, forward.rate);
        EXPECT_NEAR(BarrierFromRate(forward.rate, full).barrier / dG, 1, 1e-12);
    }
}

TEST(Barrier, StandardStateShift) {
    // 1 atm → 1 mol/L: R·T·ln(R·T·c°/p°) = 1.894 kcal/mol per order above one at
    // 298.15 K, the "1.89 kcal/mol" of the literature (e.g. the documentation of
    // Goodvibes, and Ho, Klamt and Coote, J. Phys. Chem. A 114 (2010) 13442);
    // 1.902 kcal/mol from 1 bar. mpmath: 1.89432844549414570, 1.90212731690425218.
    const struct {
        StandardState state;
        int molecularity;
        double shift;  // kcal/mol, ΔG‡(1 mol/L) − ΔG‡(p°)
    } rows[] = {
        {StandardState::Atmosphere, 2, -1.89432844549414570},
        {StandardState::Atmosphere, 3, -2 * 1.89432844549414570},
        {StandardState::Bar, 2, -1.90212731690425218},
        {StandardState::Atmosphere, 1, 0},
        {StandardState::Molar, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << StandardStateName(row.state) << ", m = " << row.molecularity);
        const BarrierRate r =
            RateFromBarrier(20 * Kcal, {.kelvin = 298.15, .molecularity = row.molecularity, .standardState = row.state});
        const Correction& shift = r.corrections.front();
        EXPECT_EQ(shift.kind, CorrectionKind::StandardState);
        EXPECT_NEAR(shift.barrier / Kcal, row.shift, 1e-12);
    }
}

TEST(Barrier, DegeneracyIsItsLogarithm) {
    // σ = 9, the factor of the forgotten degeneracy: −RT ln 9 = −5.4469 kJ/mol at 298.15 K.
    const BarrierRate r = RateFromBarrier(80 * KJ, {.kelvin = 298.15, .degeneracy = 9});
    EXPECT_NEAR(r.corrections[1].barrier, -8.31446261815324 * 298.15 * std::log(9.0), 1e-9);
    EXPECT_NEAR(r.rate / r.transitionStateRate, 9, 1e-13);
}

TEST(Barrier, TheCalculatorsConstantsOnRequest) {
    const BarrierRate codata = RateFromBarrier(80 * KJ, {.kelvin = 298.15});
    const BarrierRate ardelvik = RateFromBarrier(80 * KJ, {.kelvin = 298.15, .constants = &analysis::ArdelvikConstants});
    EXPECT_NEAR(ardelvik.rate, std::exp(23.759971 - 80000 / (8.31441 * 298.15)) * 298.15, 1e-12 * ardelvik.rate);
    EXPECT_NE(codata.rate, ardelvik.rate);
}

TEST(Diffusion, StokesEinsteinSmoluchowskiCollinsKimball) {
    // Equal radii: k_D = 8RT/(3η), independent of the radius (Atkins, Physical
    // Chemistry, the diffusion-controlled limit; 7.4e9 L/(mol·s) in water at 25 °C).
    for (const double r : {1e-10, 3e-10, 1e-9})
        EXPECT_NEAR(DiffusionLimit({r, r, std::nullopt, 0.891e-3}, 298.15).rate, 7419250369.18036216, 1e-3);
    // Unequal radii, mpmath: 7423055709.23778559.
    EXPECT_NEAR(DiffusionLimit({2.59e-10, 2.71e-10, std::nullopt, 0.891e-3}, 298.15).rate / 7423055709.23778559, 1,
                1e-14);
    // A given reaction distance scales k_D.
    EXPECT_NEAR(DiffusionLimit({2e-10, 2e-10, 8e-10, 1e-3}, 298.15).rate /
                    DiffusionLimit({2e-10, 2e-10, std::nullopt, 1e-3}, 298.15).rate, 2, 1e-14);
    // Collins–Kimball: a step as fast as diffusion halves; the inverse undoes it.
    EXPECT_DOUBLE_EQ(CollinsKimball(7e9, 7e9), 3.5e9);
    EXPECT_NEAR(ActivatedFromObserved(CollinsKimball(3e10, 7e9), 7e9) / 3e10, 1, 1e-14);
    EXPECT_EQ(Concerned([] { ActivatedFromObserved(8e9, 7e9); }), Quantity::Rate) << "beyond the limit";
}

TEST(Diffusion, WaterViscosity) {
    // IAPWS 2008 (Huber et al. 2009) at 0.1 MPa: 1001.6 µPa·s at 20 °C (the
    // reference value of ISO/TR 3666), 890.0 µPa·s at 25 °C; the correlation's
    // uncertainty there is 0.1 %.
    EXPECT_NEAR(WaterViscosity(293.15) / 1001.6e-6, 1, 5e-4);
    EXPECT_NEAR(WaterViscosity(298.15) / 890.0e-6, 1, 5e-4);
    EXPECT_LT(WaterViscosity(373.15), WaterViscosity(298.15));
    EXPECT_EQ(Concerned([] { WaterViscosity(400); }), Quantity::Viscosity);
}

TEST(Barrier, RateFromTime) {
    // t½ = 1 h at 25 °C, first order: ΔG‡ = 94.2320396956313 kJ/mol (mpmath).
    const double k = RateFromTime({.seconds = 3600}, 1);
    EXPECT_NEAR(k, std::log(2.0) / 3600, 1e-19);
    EXPECT_NEAR(BarrierFromRate(k, {.kelvin = 298.15}).barrier / 94232.0396956313, 1, 1e-13);
    // Second order: the integrated rate law, [A](t) = a(b − a)/(b·e^((b−a)kt) − a)
    // for a ≠ b and a/(1 + a·k·t) for a = b, gives back the conversion.
    const struct {
        double a, b, conversion;
    } rows[] = {{0.1, 0.1, 0.5}, {0.1, 0.3, 0.5}, {0.2, 0.1, 0.4}, {0.01, 0.02, 0.99}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << ", " << row.b << ", X = " << row.conversion);
        const double t = 60;
        const double k2 = RateFromTime({t, row.conversion, row.a, row.b}, 2);
        const double left = row.a == row.b ? row.a / (1 + row.a * k2 * t)
                                           : row.a * (row.b - row.a) / (row.b * std::exp((row.b - row.a) * k2 * t) - row.a);
        EXPECT_NEAR(1 - left / row.a, row.conversion, 1e-12);
    }
}

TEST(Barrier, BadInputIsRefusedByName) {
    const struct {
        const char* why;
        std::function<void()> compute;
        Quantity quantity;
    } rows[] = {
        {"a barrier at zero", [] { RateFromBarrier(0, {}); }, Quantity::Barrier},
        {"a negative barrier", [] { RateFromBarrier(-KJ, {}); }, Quantity::Barrier},
        {"0 K", [] { RateFromBarrier(KJ, {.kelvin = 0}); }, Quantity::Temperature},
        {"molecularity 4", [] { RateFromBarrier(KJ, {.molecularity = 4}); }, Quantity::Molecularity},
        {"σ = 0", [] { RateFromBarrier(KJ, {.degeneracy = 0}); }, Quantity::Degeneracy},
        {"diffusion of a unimolecular step",
         [] { RateFromBarrier(KJ, {.diffusion = DiffusionInput{1e-10, 1e-10, std::nullopt, 1e-3}}); }, Quantity::Radii},
        {"a negative viscosity",
         [] { RateFromBarrier(KJ, {.molecularity = 2, .diffusion = DiffusionInput{1e-10, 1e-10, std::nullopt, -1e-3}}); },
         Quantity::Viscosity},
        {"a radius of 0",
         [] { RateFromBarrier(KJ, {.molecularity = 2, .diffusion = DiffusionInput{0, 1e-10, std::nullopt, 1e-3}}); },
         Quantity::Radii},
        {"Wigner without a frequency", [] { RateFromBarrier(KJ, {.tunnelling = TunnellingModel::Wigner}); },
         Quantity::Frequency},
        {"k faster than kB·T/h", [] { BarrierFromRate(1e14, {}); }, Quantity::Rate},
        {"k = 0", [] { BarrierFromRate(0, {}); }, Quantity::Rate},
        {"a conversion of 1", [] { RateFromTime({.seconds = 1, .conversion = 1}, 1); }, Quantity::Conversion},
        {"second order without concentrations", [] { RateFromTime({.seconds = 1}, 2); }, Quantity::Concentrations},
        {"more conversion than B supplies", [] { RateFromTime({1, 0.8, 1.0, 0.5}, 2); }, Quantity::Concentrations},
        {"third order from a time", [] { RateFromTime({.seconds = 1}, 3); }, Quantity::Molecularity},
        {"a time without unit", [] { ParseDuration("1,5", ','); }, Quantity::Time},
        {"a negative time", [] { ParseDuration("-1 h", ','); }, Quantity::Time},
    };
    for (const auto& row : rows) EXPECT_EQ(Concerned(row.compute), row.quantity) << row.why;
    EXPECT_EQ(ParseDuration("1h", ','), 3600);
    EXPECT_EQ(ParseDuration("2,5 min", ','), 150);
    EXPECT_EQ(ParseDuration("1 d", '.'), 86400);
}

}  // namespace
