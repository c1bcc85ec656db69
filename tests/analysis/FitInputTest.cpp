#include "Bits.h"

#include <analysis/FitInput.h>
#include <analysis/InputError.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace analysis;

namespace {

const struct {
    const char* text;
    char separator;
    std::vector<Point> points;
    const char* why;
} readable[] = {
    {"50;9,54e-7\n55;1,91e-6\n", ',', {{50, 9.54e-7}, {55, 1.91e-6}}, "';' between, ',' decimal"},
    {"50\t9,54e-7\n55\t1,91e-6", ',', {{50, 9.54e-7}, {55, 1.91e-6}}, "tab, no final newline"},
    {"50.5, 9.54e-7\n55, 1.91e-6\n", '.', {{50.5, 9.54e-7}, {55, 1.91e-6}}, "',' between where '.' is decimal"},
    {"T (°C);k (L/(mol s))\n50;1e-3\n60;2e-3\n", ',', {{50, 1e-3}, {60, 2e-3}}, "header"},
    {"\n  \n\t\nT;k\n\n50;1e-3\n \n60;2e-3\n\n", ',', {{50, 1e-3}, {60, 2e-3}}, "blank lines anywhere"},
    {"\xEF\xBB\xBFT;k\r\n50;1e-3\r\n60;2e-3\r\n", ',', {{50, 1e-3}, {60, 2e-3}}, "byte-order mark, CRLF"},
    {"  50 ;  1e-3  \n60;2e-3", ',', {{50, 1e-3}, {60, 2e-3}}, "spaces around cells"},
    {"-273,14;1e-3\n0;1", ',', {{-273.14, 1e-3}, {0, 1}}, "just above absolute zero"},
    {"25;1e-3\n25;2e-3\n26;3e-3", ',', {{25, 1e-3}, {25, 2e-3}, {26, 3e-3}}, "repeated temperatures"},
};

TEST(ReadPoints, ReadsEveryLayoutItAccepts) {
    for (const auto& c : readable) {
        SCOPED_TRACE(c.why);
        const std::vector<Point> points = ReadPoints(c.text, c.separator);
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].celsius, c.points[i].celsius) << Bits(points[i].celsius);
            EXPECT_EQ(points[i].k, c.points[i].k) << Bits(points[i].k);
        }
    }
}

const struct {
    const char* text;
    char separator;
    int line, column;
    const char* message;
    const char* why;
} unreadable[] = {
    {"50;1e-3\n55;1x\n", ',', 2, 2, "'1x' ist kein gültiger Gleitkommawert", "not a number"},
    {"50;1e-3\n55;1.5e-3\n", ',', 2, 2, "'1.5e-3' ist kein gültiger Gleitkommawert", "'.' where ',' is decimal"},
    {"50.5, 1e-3\n55, 1e-3\n", ',', 1, 1, "'50.5, 1e-3' ist kein gültiger Gleitkommawert", "no ',' between where ',' is decimal"},
    {"T;k\n50;0\n60;1", ',', 2, 2, "'0' ist kein gültiges k: k muss größer als 0 sein", "k = 0"},
    {"50;-1e-3\n60;1", ',', 1, 2, "'-1e-3' ist kein gültiges k: k muss größer als 0 sein", "k < 0"},
    {"50;1e-400\n60;1", ',', 1, 2, "'1e-400' ist kein gültiges k: k muss größer als 0 sein", "k rounds to 0"},
    {"50;1e400\n60;1", ',', 1, 2, "'1e400' liegt außerhalb des Zahlenbereichs", "beyond the Number range"},
    {"-273,15;1\n60;1", ',', 1, 1, "'-273,15' ist keine gültige Temperatur: T muss über -273,15 °C liegen", "absolute zero"},
    {"-300;1\n60;1", '.', 1, 1, "'-300' ist keine gültige Temperatur: T muss über -273.15 °C liegen", "below it"},
    {"50;1\n60\n", ',', 2, 2, "Spalte fehlt: erwartet werden zwei Spalten, T in °C und k", "one column"},
    {"50;1\n60;1;x\n", ',', 2, 3, "'x' ist eine Spalte zu viel: erwartet werden zwei Spalten, T in °C und k", "three columns"},
    {"50;1;\n60;1\n", ',', 1, 3, "'' ist eine Spalte zu viel: erwartet werden zwei Spalten, T in °C und k", "trailing separator"},
    {"50;\n60;1\n", ',', 1, 2, "'' ist kein gültiger Gleitkommawert", "empty cell"},
    {"T;k\nT;k\n50;1\n", ',', 2, 1, "'T' ist kein gültiger Gleitkommawert", "a second header"},
    {"50;1\nT;k\n60;1\n", ',', 2, 1, "'T' ist kein gültiger Gleitkommawert", "a header after data"},
    {"x;1e-3\n60;1", ',', 1, 1, "'x' ist kein gültiger Gleitkommawert", "a line with a number is no header"},
    {"T;k\n50;1e-3\n", ',', 0, 0, "Zu wenige Messpunkte: 1; eine Anpassung braucht mindestens zwei", "one point"},
    {"", ',', 0, 0, "Zu wenige Messpunkte: 0; eine Anpassung braucht mindestens zwei", "nothing"},
    {"50;1\n50;2\n", ',', 0, 0, "Alle Temperaturen sind gleich; eine Anpassung braucht mindestens zwei verschiedene", "one temperature"},
};

TEST(ReadPoints, NamesLineAndColumnOfTheFirstBadCell) {
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.why);
        try {
            ReadPoints(c.text, c.separator);
            ADD_FAILURE() << "no InputError";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Column(), c.column);
            EXPECT_EQ(error.Detail(), c.message);
        }
    }
}

TEST(InputError, PutsThePlaceBeforeTheMessage) {
    EXPECT_EQ(InputError(3, 2, "x").Message(), "Zeile 3, Spalte 2: x");
    EXPECT_EQ(InputError(3, 0, "x").Message(), "Zeile 3: x");
    EXPECT_EQ(InputError(0, 0, "x").Message(), "x");
    EXPECT_STREQ(InputError(3, 2, "x").what(), "Zeile 3, Spalte 2: x");
}

// The window checks its cells one by one with the reader's own rules.
TEST(ReadCell, ValueOrMessage) {
    EXPECT_EQ(ReadTemperature(" 25,5 ", ',').value, 25.5);
    EXPECT_EQ(ReadTemperature(" 25,5 ", ',').error, "");
    EXPECT_EQ(ReadRate("9,54e-7", ',').value, 9.54e-7);
    EXPECT_FALSE(ReadRate("-0", ',').value);
    EXPECT_EQ(ReadRate("-0", ',').error, "'-0' ist kein gültiges k: k muss größer als 0 sein");
    EXPECT_EQ(ReadTemperature("", ',').error, "'' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(ReadTemperature("1e400", ',').error, "'1e400' liegt außerhalb des Zahlenbereichs");
}

}  // namespace
