// The whole chain from the entries' texts to the itemised outputs, against the
// product of independently computed factors, and bad entries named by quantity.
#include <barrier/BarrierEntries.h>
#include <barrier/BarrierError.h>
#include <barrier/BarrierText.h>

#include "HelpExample.h"

#include <numtext/NumberText.h>

#include <gtest/gtest.h>

using namespace barrier;

namespace {

// Whether `text` holds `part`, saying so with both when not.
testing::AssertionResult Holds(const std::string& text, const std::string& part) {
    if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << part << "\" is not in:\n" << text;
}

BarrierEntries Example() { return HelpExample(','); }

TEST(BarrierEntries, ExampleIsTheProductOfItsFactors) {
    const BarrierComputation c = ComputeEntries(Example(), ',');
    ASSERT_EQ(c.rates.size(), 1u);
    const BarrierRate& r = c.rates.front();
    // mpmath, 30 digits: kB·T/h·e^(−ΔG‡/RT), R·T·c°/p°, κ of EckartOracle.inc's
    // last physical row, k_D of Stokes–Einstein and Smoluchowski.
    const double activated = 1.38546089228365749 * 24.4654036970381298 * 3 * 2.4934199805186116107;
    const double limit = 7423055709.23778559;
    EXPECT_NEAR(r.rate / (activated * limit / (activated + limit)), 1, 1e-9);
    EXPECT_NEAR(r.kappa / 2.4934199805186116107, 1, 1e-9);

    const std::string text = BarrierAsText(c.rates, c.energyUnit, ',');
    EXPECT_TRUE(Holds(text, "ΔG‡ = 17,26 kcal/mol, Standardzustand 1 atm, Molekularität 2\n"));
    EXPECT_TRUE(Holds(text, "\nStandardzustand 1 atm → 1 mol/L "));
    EXPECT_TRUE(Holds(text, "   24,47    -1,894           1,385E+00   3,390E+01\n"));
    EXPECT_TRUE(Holds(text, "Entartung σ = 3 "));
    EXPECT_TRUE(Holds(text, "k = 2,535E+02 L/(mol·s), Standardzustand 1 mol/L\n  = 4,210E-19 cm³/(Molekül·s)\n"))
        << "the unit of gas kinetics beside it";
    EXPECT_TRUE(Holds(text, "T_c = 225,96 K\n"));
    EXPECT_TRUE(Holds(text, "Eckart-Integral auf 1e-10 genau"));

    const std::string json = BarrierAsJson(c.rates, c.energyUnit);
    for (const char* key : {"\"k\": ", "\"kappa\": ", "\"dG\": 17.26, ", "\"crossoverT\": 225.9", "\"corrections\": [",
                            "{\"name\": \"standardState\", \"factor\": 24.46", "{\"name\": \"diffusion\", "})
        EXPECT_TRUE(Holds(json, key));
}

TEST(BarrierEntries, NotesSayWhereAFormulaIsOutOfItsRange) {
    // T_c = 343,48 K
    const BarrierEntries e{.barrier = "80", .temperature = "0:100:50", .tunnelling = "wigner", .frequency = "-1500"};
    const BarrierComputation c = ComputeEntries(e, ',');
    ASSERT_EQ(c.rates.size(), 3u);
    EXPECT_EQ(Notes(c.rates[0], ',').size(), 2u) << "below T_c, and κ > 2";
    EXPECT_TRUE(Holds(Notes(c.rates[0], ',')[0], "liegt unter der Übergangstemperatur T_c = 343,48 K"));
    EXPECT_EQ(Notes(c.rates[2], ',').size(), 1u) << "100 °C lies above T_c, κ = 2,39 still above 2";
    EXPECT_TRUE(Holds(BarrierAsText(c.rates, c.energyUnit, ','), "\n0 °C: κ nach Wigner = 3,601 übersteigt 2"));
    EXPECT_TRUE(Holds(BarrierAsColumns(c.rates, c.energyUnit, ',', '\t'), "\ncodata2018\t323,15\t80\t1 mol/L\t1\t"));
}

TEST(BarrierEntries, HalfLifeGivesTheBarrier) {
    const BarrierRate r = ComputeEntries({.halfLife = "1h"}, ',').rates.front();
    EXPECT_NEAR(r.barrier / 94232.0396956313, 1, 1e-13) << "mpmath";
    // Three quarters converted take two half-lives.
    EXPECT_NEAR(ComputeEntries({.time = "1 h", .conversion = "0,75"}, ',').rates.front().rate, 2 * r.rate, 1e-15);
}

TEST(BarrierEntries, BadEntriesNameTheirQuantity) {
    // Numbers in messages take the program's separator, as the entries do there.
    const char kept = numtext::DecimalSeparator();
    numtext::SetDecimalSeparator(',');
    const auto with = [](auto change) {
        BarrierEntries e = Example();
        change(e);
        return e;
    };
    const struct {
        const char* why;
        BarrierEntries entries;
        Quantity quantity;
        const char* message;
    } rows[] = {
        {"no number", with([](BarrierEntries& e) { e.barrier = "abc"; }), Quantity::Barrier,
         "'abc' ist kein gültiger Gleitkommawert"},
        {"two givens", with([](BarrierEntries& e) { e.rate = "1"; }), Quantity::Barrier,
         "Genau eine Angabe von ΔG‡, k, Halbwertszeit oder Zeit bis zum Umsatz"},
        {"an unknown unit", with([](BarrierEntries& e) { e.energyUnit = "J/mol"; }), Quantity::EnergyUnit,
         "'J/mol' kennt das Programm nicht; möglich: kJ/mol, kcal/mol, Hartree"},
        {"a frequency in Hz", with([](BarrierEntries& e) { e.frequency = "986,79 Hz"; }), Quantity::Frequency,
         "'986,79 Hz' ist keine Frequenz: eine Zahl in cm⁻¹, imaginär negativ oder mit i geschrieben (986,79, "
         "-986,79, 986,79i)"},
        {"no barrier in the energies", with([](BarrierEntries& e) { e.energies = {"0", "-3,3", "-13,1"}; }),
         Quantity::Energies,
         "Die Energien ergeben keine Barriere: der Übergangszustand (-3,3) liegt nicht über den Edukten (0) und den "
         "Produkten (-13,1)"},
        {"two energies", with([](BarrierEntries& e) { e.energies = {"0", "3,3"}; }), Quantity::Energies,
         "Energien von Edukten, Übergangszustand und Produkten: 3 Zahlen, nicht 2"},
        {"a negative viscosity", with([](BarrierEntries& e) { e.viscosity = "-0,5"; }), Quantity::Viscosity,
         "Die Viskosität muss über 0 liegen, nicht -0,5 mPa·s"},
        {"radii without viscosity", with([](BarrierEntries& e) { e.viscosity.reset(); }), Quantity::Viscosity,
         "Die Diffusionsgrenze braucht die Viskosität (mPa·s) oder 'water' für die von Wasser bei T"},
        {"an unknown standard state", with([](BarrierEntries& e) { e.standardState = "1 Torr"; }),
         Quantity::StandardState, "'1 Torr' kennt das Programm nicht; möglich: 1M, 1atm, 1bar"},
        {"an unknown model", with([](BarrierEntries& e) { e.tunnelling = "bell"; }), Quantity::Tunnelling,
         "'bell' kennt das Programm nicht; möglich: none, wigner, eckart"},
        {"an unknown constants set", with([](BarrierEntries& e) { e.constants = "CODATA"; }), Quantity::Constants,
         "'CODATA' gibt es nicht; möglich: codata2018, ardelvik"},
        {"molecularity 1,5", with([](BarrierEntries& e) { e.molecularity = "1,5"; }), Quantity::Molecularity,
         "Die Molekularität ist 1, 2 oder 3, nicht 1,5"},
        {"a bad range", with([](BarrierEntries& e) { e.temperature = "0:100:0"; }), Quantity::Temperature,
         "Die Schrittweite darf nicht 0 sein"},
        {"a half-life too short for any barrier: its k was typed as the time", BarrierEntries{.halfLife = "1e-15s"},
         Quantity::Time, "k = 6,931e+14 ergäbe ΔG‡ ≤ 0: schneller als kB·T/h mit allen Korrekturen"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        try {
            ComputeEntries(row.entries, ',');
            ADD_FAILURE() << "accepted";
        } catch (const BarrierError& error) {
            EXPECT_EQ(error.Concerns(), row.quantity);
            EXPECT_EQ(error.Message(), row.message);
        }
    }
    numtext::SetDecimalSeparator(kept);
}

}  // namespace
