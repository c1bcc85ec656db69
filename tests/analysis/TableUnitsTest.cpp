#include <analysis/TableUnits.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace analysis;

namespace {

MeasurementUnits UnitsOf(TemperatureUnit temperature, const char* rate, bool relative = false) {
    return {temperature, *RateUnitByText(rate), relative};
}

TEST(TableUnits, ColumnTitlesNameTheUnitsTheCellsAreTypedIn) {
    const struct {
        Column column;
        MeasurementUnits units;
        const char* title;
        const char* why;
    } cases[] = {
        {Column::Temperature, UnitsOf(TemperatureUnit::Celsius, "L/(mol·s)"), "T in °C", "the default"},
        {Column::Temperature, UnitsOf(TemperatureUnit::Kelvin, "1/s"), "T in K", "kelvin"},
        {Column::Rate, UnitsOf(TemperatureUnit::Kelvin, "cm³/(molecule·s)"), "k in cm³/(molecule·s)", "per molecule"},
        {Column::RateUncertainty, UnitsOf(TemperatureUnit::Kelvin, "1/min"), "u(k)", "absolute: k's unit, beside it"},
        {Column::RateUncertainty, UnitsOf(TemperatureUnit::Kelvin, "1/min", true), "u(k) in %", "relative"},
        {Column::TemperatureUncertainty, UnitsOf(TemperatureUnit::Celsius, "1/s"), "u(T) in K", "always kelvin"},
        {Column::InFit, UnitsOf(TemperatureUnit::Celsius, "1/s"), "Im Fit", "no unit"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColumnTitle(c.column, c.units), c.title) << c.why;
}

TEST(TableUnits, UnitsTextSaysWhatIsComputedInAndTheStandardStateBeyondFirstOrder) {
    EXPECT_EQ(UnitsText(UnitsOf(TemperatureUnit::Kelvin, "1/min")),
              "Einheiten: T in K, k in 1/min; gerechnet wird in 1/s");
    EXPECT_EQ(UnitsText(UnitsOf(TemperatureUnit::Celsius, "cm³/(molecule·s)")),
              "Einheiten: T in °C, k in cm³/(molecule·s); gerechnet wird in L/(mol·s)\nStandardzustand: 1 mol/L");
    EXPECT_EQ(GibbsTemperatureTitle(UnitsOf(TemperatureUnit::Kelvin, "1/s")), "ΔG‡ bei T in K");
    EXPECT_EQ(GibbsTemperatureTitle(UnitsOf(TemperatureUnit::Celsius, "1/s")), "ΔG‡ bei T in °C");
}

// Every order with every time unit, per mole and per molecule, each read back
// from its own name: a unit offered is one a saved header names again.
TEST(TableUnits, RateUnitChoicesAreEveryOrderAndTimeAndReadBackByName) {
    const std::vector<RateUnit>& choices = RateUnitChoices();
    EXPECT_EQ(choices.size(), 15u);
    EXPECT_EQ(choices.front().name, "1/s");
    EXPECT_EQ(choices.back().name, "cm⁶/(molecule²·h)");
    EXPECT_NE(std::find(choices.begin(), choices.end(), DefaultRateUnit()), choices.end());
    for (const RateUnit& unit : choices) EXPECT_EQ(*RateUnitByText(unit.name), unit) << unit.name;
}

}  // namespace
