#include "Bits.h"

#include <analysis/InputError.h>
#include <analysis/TemperatureRange.h>

#include <calc/RateFormulas.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace analysis;

namespace {

std::vector<std::string> Texts(const TemperatureRange& range) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < range.Count(); ++i) texts.push_back(range.CelsiusText(i));
    return texts;
}

const struct {
    const char* text;
    char separator;
    std::vector<std::string> temperatures;
    const char* why;
} ranges[] = {
    {"0:100:25", ',', {"0", "25", "50", "75", "100"}, "end on the grid"},
    {"0:1:0,3", ',', {"0", "0,3", "0,6", "0,9"}, "end off the grid"},
    {"0:1:0,1", ',', {"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1"},
     "tenths: the end is kept though 0.1 is not exact"},
    {"100:0:-50", ',', {"100", "50", "0"}, "downwards"},
    {"25:25:1", ',', {"25"}, "one row"},
    {"25:25:-1", ',', {"25"}, "one row, either sign"},
    {" -12,5 : 12,5 : 12,5 ", ',', {"-12,5", "0", "12,5"}, "spaces and signs, as a field takes them"},
    {"-10.25:-10:0.125", '.', {"-10.25", "-10.125", "-10"}, "'.' separator"},
    {"0:3e1:1e1", ',', {"0", "10", "20", "30"}, "exponents"},
};

TEST(ParseRange, InclusiveGridsInEitherDirection) {
    for (const auto& c : ranges) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Texts(ParseRange(c.text, c.separator)), c.temperatures);
    }
}

// Each temperature is the Number the window reads from its text, so a row is
// what the window shows for that entry.
TEST(ParseRange, EachTemperatureIsTheNumberOfItsText) {
    for (const char* text : {"0:1:0,1", "-40:200:0,7", "20:30:0,01", "0,05:0,5:0,05"}) {
        const TemperatureRange range = ParseRange(text, ',');
        for (std::size_t i = 0; i < range.Count(); ++i)
            ASSERT_EQ(range.Celsius(i), numtext::ParseAndRound(range.CelsiusText(i), ','))
                << text << " row " << i << ": " << Bits(range.Celsius(i));
    }
}

const struct {
    const char* text;
    const char* message;
} badRanges[] = {
    {"0:100:0", "Die Schrittweite darf nicht 0 sein"},
    {"0:100:-0", "Die Schrittweite darf nicht 0 sein"},
    {"0:100:-5", "Die Schrittweite '-5' führt nicht von '0' zu '100'"},
    {"100:0:5", "Die Schrittweite '5' führt nicht von '100' zu '0'"},
    {"0;100;5", "'0;100;5' ist kein Temperaturbereich (Anfang:Ende:Schritt)"},
    {"0:100", "'0:100' ist kein Temperaturbereich (Anfang:Ende:Schritt)"},
    {"0:100:5:1", "'0:100:5:1' ist kein Temperaturbereich (Anfang:Ende:Schritt)"},
    {"0:1.5:1", "'1.5' ist kein gültiger Gleitkommawert"},
    {"0::1", "'' ist kein gültiger Gleitkommawert"},
    {"0:1e400:1", "'1e400' liegt außerhalb des Zahlenbereichs"},
    {"0:1e6:0,5", "Der Bereich hat zu viele Zeilen: höchstens 1000000"},
};

TEST(ParseRange, RejectsWithTheReason) {
    for (const auto& c : badRanges) {
        try {
            ParseRange(c.text, ',');
            ADD_FAILURE() << "no InputError for " << c.text;
        } catch (const InputError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_EQ(ParseRange("0:999999:1", ',').Count(), MaxRangeRows);
}

}  // namespace
