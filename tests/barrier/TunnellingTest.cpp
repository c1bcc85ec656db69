// Tunnelling corrections against an independent integral in high precision
// (EckartOracle.inc, by eckart_oracle.py with mpmath) and against the values
// other projects and papers publish, saying where those disagree with the integral.
#include <barrier/BarrierError.h>
#include <barrier/Tunnelling.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace barrier;

namespace {

#include "EckartOracle.inc"

constexpr double KilojoulePerMole = 1000;

TEST(Eckart, AgreesWithTheIntegralInSixtyDigits) {
    for (const ShapeCase& c : ShapeCases) {
        SCOPED_TRACE(testing::Message() << "α1 = " << c.alpha1 << ", α2 = " << c.alpha2 << ", u = " << c.u);
        const EckartKappaResult result = EckartKappa({.alpha1 = c.alpha1, .alpha2 = c.alpha2}, c.u);
        EXPECT_NEAR(result.kappa / c.kappa, 1, 1e-9);
        EXPECT_LE(result.relativeError, EckartTolerance);
    }
    for (const PhysicalCase& c : PhysicalCases) {
        SCOPED_TRACE(testing::Message() << c.wavenumber << " cm⁻¹ at " << c.kelvin << " K");
        const EckartShape shape = EckartShapeOf(c.wavenumber, c.reactants * KilojoulePerMole,
                                                c.transitionState * KilojoulePerMole, c.products * KilojoulePerMole, {});
        EXPECT_NEAR(Eckart(c.wavenumber, shape, c.kelvin).kappa / c.kappa, 1, 1e-9);
        EXPECT_EQ(Eckart(-c.wavenumber, shape, c.kelvin).kappa, Eckart(c.wavenumber, shape, c.kelvin).kappa)
            << "an imaginary frequency printed negative is the same frequency";
    }
}

TEST(Eckart, HugeExponentsNeedMultiplePrecision) {
    EXPECT_FALSE(EckartKappa({.alpha1 = 60, .alpha2 = 80}, 30).multiplePrecision)
        << "exponents of some hundreds stay in doubles";
    // A wide, high barrier (α = 20000: 1 MJ/mol at 300 cm⁻¹) at u = 0.5: β·ΔV1 ≈ 1600,
    // beyond what doubles carry to 1e-10, though κ is near 1. The oracle's last row.
    const ShapeCase& wide = ShapeCases[std::size(ShapeCases) - 1];
    const EckartKappaResult result = EckartKappa({.alpha1 = wide.alpha1, .alpha2 = wide.alpha2}, wide.u);
    EXPECT_TRUE(result.multiplePrecision);
    EXPECT_NEAR(result.kappa / wide.kappa, 1, 1e-9);
    EXPECT_LE(result.relativeError, EckartTolerance);
    try {
        EckartKappa({.alpha1 = 600, .alpha2 = 800}, 300);
        ADD_FAILURE() << "κ beyond 1e308 must be refused";
    } catch (const BarrierError& error) {
        EXPECT_EQ(error.Message(), "κ nach Eckart liegt außerhalb des Zahlenbereichs (über 1e308)");
    }
}

// Johnston and Heicklen, J. Phys. Chem. 66 (1962) 532, Table 1 (Γ* at α1, α2 and
// u*), as transcribed in overreact's tests/test_tunnel.py. They printed three
// digits from a numerical integration of their time; where the integral differs
// by more than the printed rounding, the row says by how much.
TEST(Eckart, JohnstonHeicklenTable) {
    const struct {
        double alpha1, alpha2, u, published;
        double deviation;  // |published/integral − 1| allowed
        const char* why;
    } rows[] = {
        {4, 4, 8, 7.60, 0.0007, "agrees to the printed digits"},
        {2, 2, 10, 7.34, 0.0007, "agrees to the printed digits"},
        {8, 8, 12, 307, 0.0017, "agrees to the printed digits"},
        {12, 20, 12, 3920, 0.00013, "agrees to the printed digits"},
        {20, 20, 10, 1150, 0.0005, "agrees to the printed digits"},
        {2, 20, 16, 23.3, 0.0022, "agrees to the printed digits"},
        {4, 20, 16, 321, 0.0016, "agrees to the printed digits"},
        {0.5, 0.5, 2, 1.16, 0.0087, "imaginary D: the table is 0.9 % above the integral"},
        {0.5, 20, 16, 1.64, 0.006, "the table is 0.6 % above the integral"},
        {1, 1, 8, 2.72, 0.0037, "the table is 0.4 % above the integral"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "α1 = " << row.alpha1 << ", α2 = " << row.alpha2 << ", u = " << row.u
                                        << ": " << row.why);
        const double kappa = EckartKappa({.alpha1 = row.alpha1, .alpha2 = row.alpha2}, row.u).kappa;
        EXPECT_LE(std::abs(row.published / kappa - 1), row.deviation);
    }
}

// RMG-Py, rmgpy/kinetics/tunnelingTest.py: ν̃ = 2017.96 cm⁻¹, reactants −295.563,
// transition state −12.7411, products −263.7464 kJ/mol.
TEST(Eckart, RmgTestValues) {
    const EckartShape shape = EckartShapeOf(2017.96, -295.563e3, -12.7411e3, -263.7464e3, {});
    const struct {
        double kelvin, published, tolerance;
        const char* why;
    } rows[] = {
        {1000, 1.46551, 1e-5, "agrees to its six digits"},
        {1500, 1.18111, 1e-5, "agrees to its six digits"},
        {2000, 1.09858, 1e-5, "agrees to its six digits"},
        {500, 7.69349, 2e-4, "1.5e-4 below the integral, within the test's own 1e-3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kelvin << " K: " << row.why);
        EXPECT_NEAR(Eckart(2017.96, shape, row.kelvin).kappa / row.published, 1, row.tolerance);
    }
    // At 300 K the test pins 1623051, a value of a fixed-step sum in doubles
    // whose cosh terms cancel; the integral is 7.1 times larger.
    const double at300 = Eckart(2017.96, shape, 300).kappa;
    EXPECT_NEAR(at300, 11581100.589409269, 11581100.589409269 * 1e-9);
    EXPECT_NEAR(at300 / 1623051.0, 7.135, 0.001) << "RMG-Py's 300 K value disagrees with the integral";
}

TEST(Wigner, PublishedValuesAndCrossover) {
    // RMG-Py's Wigner test: 2017.96 cm⁻¹, five decimals published; they agree to
    // 1e-5 (its constants are older than CODATA 2018).
    const struct {
        double kelvin, published;
    } rmg[] = {{300, 4.90263}, {500, 2.40495}, {1000, 1.35124}, {1500, 1.15611}, {2000, 1.08781}};
    for (const auto& row : rmg) EXPECT_NEAR(WignerKappa(2017.96, row.kelvin), row.published, 1e-5) << row.kelvin;
    // overreact's tests: 1218 cm⁻¹ at 200, 298.15 and 400 K gives 4.2, 2.4, 1.8.
    EXPECT_NEAR(WignerKappa(1218, 200), 4.2, 0.05);
    EXPECT_NEAR(WignerKappa(1218, 298.15), 2.4, 0.05);
    EXPECT_NEAR(WignerKappa(1218, 400), 1.8, 0.05);
    // T_c = h·c·ν̃/(2π·kB) = 0.2289939 K·cm · ν̃ (c2/2π with the second radiation
    // constant c2 = 1.438776877 cm·K, CODATA 2018).
    EXPECT_NEAR(CrossoverTemperature(1000), 1.438776877 / (2 * 3.14159265358979) * 1000, 1e-6);
    EXPECT_EQ(CrossoverTemperature(-1000), CrossoverTemperature(1000));
}

TEST(Tunnelling, BadInputIsRefusedByName) {
    const auto concerns = [](auto compute) {
        try {
            compute();
        } catch (const BarrierError& error) {
            return std::pair(error.Concerns(), error.Message());
        }
        return std::pair(Quantity::Constants, std::string("no failure"));
    };
    const auto [frequency, frequencyText] = concerns([] { WignerKappa(0, 300); });
    EXPECT_EQ(frequency, Quantity::Frequency) << frequencyText;
    const auto [temperature, temperatureText] = concerns([] { WignerKappa(1000, 0); });
    EXPECT_EQ(temperature, Quantity::Temperature) << temperatureText;
    const auto [energies, energiesText] =
        concerns([] { EckartShapeOf(1000, 0, -1, -13, {"0", "-1", "-13"}); });
    EXPECT_EQ(energies, Quantity::Energies);
    EXPECT_EQ(energiesText, "Die Energien ergeben keine Barriere: der Übergangszustand (-1) liegt nicht über den "
                            "Edukten (0) und den Produkten (-13)");
    EXPECT_EQ(concerns([] { EckartShapeOf(1000, 0, 5, 5, {"0", "5", "5"}); }).first, Quantity::Energies)
        << "a transition state level with a well is no barrier";
}

}  // namespace
