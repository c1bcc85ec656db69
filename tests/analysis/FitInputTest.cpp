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
    {"T;k;\n50;1e-3;\n60;2e-3;;\n", ',', {{50, 1e-3}, {60, 2e-3}}, "trailing separators, as spreadsheets export"},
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
    {"50;1e-400\n60;1", ',', 1, 2, "'1e-400' liegt unterhalb des Zahlenbereichs: so nahe an 0 lässt sich nicht rechnen", "k rounds to 0"},
    {"50;-0\n60;1", ',', 1, 2, "'-0' ist kein gültiges k: k muss größer als 0 sein", "k is zero, not below the range"},
    {"50;1e400\n60;1", ',', 1, 2, "'1e400' liegt außerhalb des Zahlenbereichs", "beyond the Number range"},
    {"-273,15;1\n60;1", ',', 1, 1, "'-273,15' ist keine gültige Temperatur: T muss über -273,15 °C liegen", "absolute zero"},
    {"-300;1\n60;1", '.', 1, 1, "'-300' ist keine gültige Temperatur: T muss über -273.15 °C liegen", "below it"},
    {"50;1\n60\n", ',', 2, 2, "Spalte fehlt: erwartet werden zwei Spalten, T in °C und k", "one column"},
    {"50;1\n60;1;x\n", ',', 2, 3, "'x' ist eine Spalte zu viel: erwartet werden zwei Spalten, T in °C und k, dazu höchstens 'ja' oder 'nein' (Im Fit)", "three columns"},
    {"50;1;ja;x\n60;1\n", ',', 1, 4, "'x' ist eine Spalte zu viel: erwartet werden zwei Spalten, T in °C und k, dazu höchstens 'ja' oder 'nein' (Im Fit)", "four columns"},
    {"50;1e-3;329011,0\n60;1", ',', 1, 3, "'329011,0' in einer dritten Spalte ohne Kopfzeile: Unsicherheiten brauchen eine Kopfzeile wie 'u(k)' oder 'u(k) in %'; erlaubt ist sonst 'ja' oder 'nein' (Im Fit)", "uncertainties without a header"},
    {"T;k;Im Fit\n50;1;vielleicht\n", ',', 2, 3, "'vielleicht' ist weder 'ja' noch 'nein' (Im Fit)", "Im Fit neither yes nor no"},
    {"T;k;Notiz\n50;1\n", ',', 1, 3, "'Notiz' ist keine bekannte Spalte; bekannt: T, k, u(k), u(T), Im Fit", "unknown third column"},
    {"T;k;u(k)\n50;1;0,1\n60;1;x\n", ',', 3, 3, "'x' ist kein gültiger Gleitkommawert", "bad uncertainty cell"},
    {"T;k;u(k)\n50;1;0,1\n60;1\n", ',', 3, 3, "Spalte fehlt: u(k) in jeder Zeile", "missing uncertainty cell"},
    {"T;k;u(k)\n50;1;0\n60;1;1\n", ',', 2, 3, "'0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein", "zero uncertainty: infinite weight"},
    {"T;k;u(T)\n50;1;-1\n60;1;1\n", ',', 2, 3, "'-1' ist keine gültige Unsicherheit: u(T) darf nicht negativ sein", "negative u(T)"},
    {"u(k);k;T\n0,1;1;50\n0,1;1;x\n", ',', 3, 3, "'x' ist kein gültiger Gleitkommawert", "named columns in any order"},
    {"T in °F;k\n50;1\n", ',', 1, 1, "'T in °F': die Einheit '°F' kennt das Programm nicht; bekannt: °C (C) oder K", "unknown temperature unit"},
    {"T;k in kg/s\n50;1\n", ',', 1, 2, "'k in kg/s': die Einheit 'kg/s' kennt das Programm nicht; bekannt: 1/s, 1/min, 1/h, L/(mol·s) (M^-1 s^-1, 1/(M·s)), L²/(mol²·s), cm³/(molecule·s), jeweils auch mit min oder h", "unknown rate unit"},
    {"T;k;T_K\n50;1;2\n", ',', 1, 3, "'T_K' nennt dieselbe Spalte wie Spalte 1", "two temperature columns"},
    {"T/K;k\n0;1\n", ',', 2, 1, "'0' ist keine gültige Temperatur: T muss über 0 K liegen", "absolute zero in kelvin"},
    {"50;\n60;1\n", ',', 1, 2, "Spalte fehlt: erwartet werden zwei Spalten, T in °C und k", "empty cell, as spreadsheets end a row"},
    {"50;;1\n60;1\n", ',', 1, 3, "'1' in einer dritten Spalte ohne Kopfzeile: Unsicherheiten brauchen eine Kopfzeile wie 'u(k)' oder 'u(k) in %'; erlaubt ist sonst 'ja' oder 'nein' (Im Fit)", "empty cell inside: the cells keep their places"},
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

// Hostile bytes in a cell are quoted escaped and a long cell shortened, so that a
// message stays one line of plain text; a header nested deeper than any unit is
// refused at its cell instead of being followed down the stack.
TEST(ReadPoints, QuotesHostileCellsAsPlainText) {
    using namespace std::string_literals;
    const std::string deep = std::string(100'000, '(') + "1/s" + std::string(100'000, ')');
    const struct {
        std::string text;
        int line, column;
        std::string message;
        const char* why;
    } cases[] = {
        {"50;1\0x\n60;1"s, 1, 2, "'1\\x00x' ist kein gültiger Gleitkommawert", "a NUL byte"},
        {"50;1\xFF\n60;1", 1, 2, "'1\\xFF' ist kein gültiger Gleitkommawert", "a byte that is no UTF-8"},
        {"T;k\n\x1B[31m50;1\n60;1", 2, 1, "'\\x1B[31m50' ist kein gültiger Gleitkommawert", "a terminal's escape"},
        {"50;1\n60;" + std::string(100'000, '7'), 2, 2,
         // Appended, not "'" + std::string: GCC 12 warns falsely of overlapping copies there (its bug 105329).
         std::string("'").append(40, '7').append("…").append(40, '7') + "' ist kein gültiger Gleitkommawert",
         "a huge cell"},
        {"T;k in " + deep + "\n50;1\n60;2", 1, 2,
         "'k in " + std::string(35, '(') + "…" + std::string(40, ')') + "': die Einheit '" + std::string(40, '(') +
             "…" + std::string(40, ')') + "' hat mehr als 8 Klammern ineinander",
         "a hundred thousand parentheses"},
        {"T;k;u(k) in " + deep + "\n50;1;1\n60;2;1", 1, 3,
         "'u(k) in " + std::string(32, '(') + "…" + std::string(40, ')') + "': die Einheit '" + std::string(40, '(') +
             "…" + std::string(40, ')') + "' hat mehr als 8 Klammern ineinander",
         "and in u(k)'s header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            ReadPoints(c.text, ',');
            ADD_FAILURE() << "no InputError";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Column(), c.column);
            EXPECT_EQ(error.Detail(), c.message);
        }
    }
}

// What headers and cells say about units, uncertainties and the fit, turned
// into °C, seconds and mol/L.
const struct {
    std::string text;
    std::vector<Point> points;
    int leftOut;
    const char* units;  // T and k as read
    const char* why;
} measured[] = {
    {"T/K;k in 1/min\n300;6\n310;12\n", {{300 - 273.15, 0.1}, {310 - 273.15, 0.2}}, 0, "K 1/min", "kelvin, per minute"},
    {"T_K\tk (M^-1 s^-1)\n300\t2\n310\t3\n", {{300 - 273.15, 2}, {310 - 273.15, 3}}, 0, "K L/(mol·s)", "T_K, M^-1 s^-1"},
    {"T [K];k in cm³/(molecule·s)\n300;1e-12\n310;2e-12\n",
     {{300 - 273.15, 1e-12 * 6.02214076e23 / 1000}, {310 - 273.15, 2e-12 * 6.02214076e23 / 1000}}, 0,
     "K cm³/(molecule·s)", "per molecule: times N_A/1000"},
    {"T (°C);k/s⁻¹\n50;1\n60;2\n", {{50, 1}, {60, 2}}, 0, "°C 1/s", "Unicode power"},
    {"t;k in 1/h\n50;3600\n60;7200\n", {{50, 1}, {60, 2}}, 0, "°C 1/h", "t for T, per hour"},
    {"T;k;u(k) in %\n50;2e-3;5\n60;4e-3;5\n", {{50, 2e-3, 1e-4}, {60, 4e-3, 2e-4}}, 0, "°C L/(mol·s)", "relative by header"},
    {"T;k in 1/min;sigma\n50;6;0,6\n60;12;10%\n", {{50, 0.1, 0.01}, {60, 0.2, 0.02}}, 0, "°C 1/min",
     "absolute in k's unit, relative by its cell"},
    {"T;k;u(T)\n50;1;0,1\n60;2;0\n", {{50, 1, 0, 0.1}, {60, 2, 0, 0}}, 0, "°C L/(mol·s)", "u(T), 0 allowed"},
    {"T in °C;k in L/(mol·s);Im Fit\n50;1;ja\n55;x;nein\n60;2;ja\n", {{50, 1}, {60, 2}}, 1, "°C L/(mol·s)",
     "left out, its bad cell unread: the window's saved file"},
    {"50;1;ja\n55;2;nein\n60;3\n", {{50, 1}, {60, 3}}, 1, "°C L/(mol·s)", "Im Fit without a header"},
    {std::string("\xFF\xFE" "T\0;\0k\0\r\0\n\0" "5\0" "0\0;\0" "1\0\n\0" "6\0" "0\0;\0" "2\0", 30),
     {{50, 1}, {60, 2}}, 0, "°C L/(mol·s)", "UTF-16, little endian, with its mark"},
    {std::string("\xFE\xFF" "\0" "5\0" "0\0;\0" "1\0\n\0" "6\0" "0\0;\0" "2", 20), {{50, 1}, {60, 2}}, 0,
     "°C L/(mol·s)", "UTF-16, big endian"},
};

TEST(ReadMeasurements, ConvertsWhatTheHeaderNames) {
    for (const auto& c : measured) {
        SCOPED_TRACE(c.why);
        const Measurements m = ReadMeasurements(c.text, {','});
        ASSERT_EQ(m.points.size(), c.points.size());
        for (std::size_t i = 0; i < m.points.size(); ++i) {
            EXPECT_DOUBLE_EQ(m.points[i].celsius, c.points[i].celsius);
            EXPECT_DOUBLE_EQ(m.points[i].k, c.points[i].k);
            EXPECT_DOUBLE_EQ(m.points[i].uK, c.points[i].uK);
            EXPECT_DOUBLE_EQ(m.points[i].uT, c.points[i].uT);
        }
        EXPECT_EQ(m.leftOut, c.leftOut);
        EXPECT_EQ(std::string(TemperatureUnitName(m.temperatureUnit)) + " " + m.rateUnit.name, c.units);
    }
}

// A unit given by the caller (a command-line option) serves a text without a
// header, and must agree with a header that names one.
TEST(ReadMeasurements, CallersUnitFillsInButNeverOverrulesTheHeader) {
    ReadOptions kelvin{',', TemperatureUnit::Kelvin, RateUnitByText("1/min")};
    const Measurements plain = ReadMeasurements("300;60\n310;120\n", kelvin);
    EXPECT_DOUBLE_EQ(plain.points[0].celsius, 300 - 273.15);
    EXPECT_DOUBLE_EQ(plain.points[0].k, 1);
    EXPECT_EQ(ReadMeasurements("T in K;k in min^-1\n300;60\n310;120\n", kelvin).points.size(), 2u);
    try {
        ReadMeasurements("T in °C;k\n30;60\n40;120\n", kelvin);
        ADD_FAILURE() << "no InputError";
    } catch (const InputError& error) {
        EXPECT_EQ(error.Message(), "Zeile 1, Spalte 1: die Kopfzeile nennt °C, angegeben ist aber K");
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
