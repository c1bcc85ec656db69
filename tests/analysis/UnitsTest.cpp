#include <analysis/InputError.h>
#include <analysis/Units.h>

#include <gtest/gtest.h>

#include <string>

using namespace analysis;

namespace {

constexpr double PerMolecule = AvogadroConstant / 1000;  // cm³/molecule in L/mol

const struct {
    const char* text;
    int order;
    double factor;
    const char* name;
    const char* why;
} rateUnits[] = {
    {"1/s", 1, 1, "1/s", "first order"},
    {"s^-1", 1, 1, "1/s", "power written out"},
    {"s⁻¹", 1, 1, "1/s", "Unicode power"},
    {"1/min", 1, 1.0 / 60, "1/min", "per minute"},
    {"min-1", 1, 1.0 / 60, "1/min", "power without ^"},
    {"h^-1", 1, 1.0 / 3600, "1/h", "per hour"},
    {"L/(mol·s)", 2, 1, "L/(mol·s)", "the program's own spelling"},
    {"L/(mol s)", 2, 1, "L/(mol·s)", "space for the dot"},
    {"L mol^-1 s^-1", 2, 1, "L/(mol·s)", "powers, no fraction"},
    {"M^-1 s^-1", 2, 1, "L/(mol·s)", "molar"},
    {"M⁻¹s⁻¹", 2, 1, "L/(mol·s)", "molar, Unicode, no space"},
    {"1/(M·s)", 2, 1, "L/(mol·s)", "molar in the denominator"},
    {"dm3/(mol*s)", 2, 1, "L/(mol·s)", "cubic decimetres"},
    {"L/(mol·min)", 2, 1.0 / 60, "L/(mol·min)", "second order per minute"},
    {"L²/(mol²·s)", 3, 1, "L²/(mol²·s)", "third order"},
    {"M^-2 s^-1", 3, 1, "L²/(mol²·s)", "third order, molar"},
    {"cm³/(molecule·s)", 2, PerMolecule, "cm³/(molecule·s)", "gas phase"},
    {"cm3 molecule-1 s-1", 2, PerMolecule, "cm³/(molecule·s)", "gas phase, powers"},
    {"cm^3/molecule/s", 2, PerMolecule, "cm³/(molecule·s)", "chained fractions"},
    {" cm3/(mol*s) ", 2, 1e-3, "cm3/(mol*s)", "mixed: named as written, not as L/(mol·s)"},
    {"L/(molecule·s)", 2, AvogadroConstant, "L/(molecule·s)", "mixed the other way"},
};

TEST(RateUnit, EverySpellingGivesOrderAndFactor) {
    for (const auto& c : rateUnits) {
        SCOPED_TRACE(c.why);
        const auto unit = RateUnitByText(c.text);
        ASSERT_TRUE(unit) << c.text;
        EXPECT_EQ(unit->order, c.order);
        EXPECT_DOUBLE_EQ(unit->factor, c.factor);
        EXPECT_EQ(unit->name, c.name);
    }
}

TEST(RateUnit, RefusesWhatIsNoRateConstantsUnit) {
    for (const char* text : {"", "kg/s", "s", "1/(s·min)", "L/mol", "cm/(molecule·s)", "L³/(mol³·s)", "mol/(L·s)",
                             "1/s)", "(1/s", "s^-77777777", "(((1/s^99)^99)^99)^99"})
        EXPECT_FALSE(RateUnitByText(text)) << text;
}

std::string Nested(int depth, const std::string& unit) {
    return std::string(static_cast<std::size_t>(depth), '(') + unit + std::string(static_cast<std::size_t>(depth), ')');
}

// A header of a hundred thousand "(" once ended every front end by the overflow
// of the stack; now it is refused with a message that says why.
TEST(RateUnit, NestingDeeperThanAnyUnitIsRefusedBySayingSo) {
    EXPECT_EQ(RateUnitByText("L/(" + Nested(MaxUnitNesting - 1, "mol·s") + ")")->name, "L/(mol·s)");
    const struct {
        std::string text;
        std::string message;
    } tooDeep[] = {
        {Nested(MaxUnitNesting + 1, "1/s"), "die Einheit '" + Nested(MaxUnitNesting + 1, "1/s") +
                                                "' hat mehr als 8 Klammern ineinander"},
        {Nested(100'000, "1/s"), "die Einheit '" + std::string(40, '(') + "…" + std::string(40, ')') +
                                     "' hat mehr als 8 Klammern ineinander"},
        {std::string(100'000, '('), "die Einheit '" + std::string(40, '(') + "…" + std::string(40, '(') +
                                        "' hat mehr als 8 Klammern ineinander"},
    };
    for (const auto& c : tooDeep) {
        try {
            RateUnitByText(c.text);
            ADD_FAILURE() << "no InputError";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(TemperatureUnit, NamesAndConversion) {
    for (const char* celsius : {"°C", "C", "ºC", "° C", "degC", "Celsius"})
        EXPECT_EQ(TemperatureUnitByText(celsius), TemperatureUnit::Celsius) << celsius;
    for (const char* kelvin : {"K", "Kelvin"}) EXPECT_EQ(TemperatureUnitByText(kelvin), TemperatureUnit::Kelvin);
    for (const char* other : {"F", "°F", "k", ""}) EXPECT_FALSE(TemperatureUnitByText(other)) << other;
    EXPECT_EQ(ToCelsius(300, TemperatureUnit::Kelvin), 300 - 273.15);
    EXPECT_EQ(ToCelsius(26.85, TemperatureUnit::Celsius), 26.85);
}

}  // namespace
