#include <analysis/MeasurementReading.h>

#include <analysis/InputError.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace analysis;

namespace {

// Every header spelling chemists and spreadsheets write names its column and unit.
TEST(ReadMeasurementText, ReadsTheHeadersAsWritten) {
    const struct {
        const char* header;
        TemperatureUnit temperature;
        const char* rate;
    } cases[] = {
        {"T in K;k in 1/s", TemperatureUnit::Kelvin, "1/s"},
        {"T/K;k / s^-1", TemperatureUnit::Kelvin, "1/s"},
        {"T (K);k (M^-1 s^-1)", TemperatureUnit::Kelvin, "L/(mol·s)"},
        {"T [K];k in cm³/(molecule·s)", TemperatureUnit::Kelvin, "cm³/(molecule·s)"},
        {"Temp (°C);k_per_s", TemperatureUnit::Celsius, "1/s"},
        {"T_K;k_1_per_s", TemperatureUnit::Kelvin, "1/s"},
        {"T_C;k_L_per_mol_s", TemperatureUnit::Celsius, "L/(mol·s)"},
        {"T_K;k_per_min", TemperatureUnit::Kelvin, "1/min"},
        {"Temperatur in K;k in L mol^-1 s^-1", TemperatureUnit::Kelvin, "L/(mol·s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const MeasurementReading reading = ReadMeasurementText(std::string(c.header) + "\n300;1\n", {});
        EXPECT_EQ(reading.units.temperature, c.temperature);
        EXPECT_EQ(reading.units.rate.name, c.rate);
        EXPECT_EQ(reading.layout.headerLine, 1);
        EXPECT_TRUE(reading.notes.empty());
        ASSERT_EQ(reading.rows.size(), 1u);
    }
}

// What spreadsheets and the programs write: separators, quotes, marks, line ends.
TEST(ReadMeasurementText, ReadsTheCellsAsSpreadsheetsWriteThem) {
    const struct {
        std::string text;
        char usual;
        std::vector<MeasurementRow> rows;
        char decimalSeparator;
        const char* why;
    } cases[] = {
        {"T in K,k in 1/s,Im Fit\n313.0,4.3E-04,ja\n323.0,1.2E-03,nein\n", ',',
         {{"313.0", "4.3E-04"}, {"323.0", "1.2E-03", "", "", false}}, '.', "the window's save after '.' data"},
        {"T;k;\n50;9,54e-7;\n55;1,91e-6;\n", ',', {{"50", "9,54e-7"}, {"55", "1,91e-6"}}, ',', "a ';' ending every row"},
        {"\xEF\xBB\xBF\"T in °C\";\"k in L/(mol·s)\"\r\n\"50\";\"9,54E-07\"\r\n", '.', {{"50", "9,54E-07"}}, ',',
         "Excel: byte-order mark, quoted cells, CRLF"},
        {"\"T\",\"k\"\n\"50\",\"9.5e-7\"\n", ',', {{"50", "9.5e-7"}}, '.', "quoted, ',' between"},
        {"T;k;u(k)\n50;\"1;5\";\"a\"\"b\"\n", ',', {{"50", "1;5", "a\"b"}}, ',', "separator and doubled quote inside quotes"},
        {"T\tk\t\t\n50\t1e-3\t\t\n\t\t\t\n60\t2e-3\n", '.', {{"50", "1e-3"}, {"60", "2e-3"}}, '.', "empty trailing columns"},
        {std::string("\xFF\xFE" "T\0;\0k\0\n\0" "5\0" "0\0;\0" "1\0", 18), '.', {{"50", "1"}}, '.', "UTF-16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const MeasurementReading reading = ReadMeasurementText(c.text, {.usualDecimalSeparator = c.usual});
        EXPECT_EQ(reading.rows, c.rows);
        EXPECT_EQ(reading.decimalSeparator, c.decimalSeparator);
    }
}

TEST(ReadMeasurementText, SaysWhatItAssumed) {
    const struct {
        const char* text;
        char chosen;  // the user's decimal separator; 0: none
        char usual;
        bool kelvin;  // the caller's T unit
        char decimalSeparator;
        std::vector<std::string> notes;
        const char* why;
    } cases[] = {
        {"50;9.54e-7\n60;1e-6\n", 0, ',', false, '.',
         {"Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.",
          "Ohne Kopfzeile gelesen als T in °C und k in L/(mol·s)"},
         "the numbers' separator, and the defaults"},
        {"50;9.54e-7\n", ',', '.', false, ',', {"Ohne Kopfzeile gelesen als T in °C und k in L/(mol·s)"},
         "the user's choice over the numbers"},
        {"300;1\n", 0, '.', true, '.', {"Ohne Kopfzeile gelesen als T in K und k in L/(mol·s)"}, "the caller's unit"},
        {"T;k\n50;1\n", 0, ',', false, ',', {}, "a header, numbers that say nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ReadingChoices choices;
        if (c.chosen) choices.decimalSeparator = c.chosen;
        choices.usualDecimalSeparator = c.usual;
        if (c.kelvin) choices.temperatureUnit = TemperatureUnit::Kelvin;
        const MeasurementReading reading = ReadMeasurementText(c.text, choices);
        EXPECT_EQ(reading.decimalSeparator, c.decimalSeparator);
        EXPECT_EQ(reading.notes, c.notes);
    }
}

TEST(ReadMeasurementText, AHeaderCellThatNamesNoColumnIsRefusedByName) {
    const struct {
        const char* text;
        int line, column;
        const char* message;
    } cases[] = {
        {"x, y\n1, 2\n3, 4\n", 1, 1, "'x' ist keine bekannte Spalte; bekannt: T, k, u(k), u(T), Im Fit"},
        {"T;y_S_per_cm\n1;2\n", 1, 2, "'y_S_per_cm' ist keine bekannte Spalte; bekannt: T, k, u(k), u(T), Im Fit"},
        {"\n\"Zeit\";\"k\"\n1;2\n", 2, 1, "'Zeit' ist keine bekannte Spalte; bekannt: T, k, u(k), u(T), Im Fit"},
        {"u(k);k\n1;2\n", 1, 0, "Die Kopfzeile nennt keine Spalte T; bekannt: T, k, u(k), u(T), Im Fit"},
        {"T;k_per_kg\n1;2\n", 1, 2,
         "'k_per_kg': die Einheit '1/(kg)' kennt das Programm nicht; bekannt: 1/s, 1/min, 1/h, L/(mol·s) (M^-1 s^-1, "
         "1/(M·s)), L²/(mol²·s), cm³/(molecule·s), jeweils auch mit min oder h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadMeasurementText(c.text, {});
            ADD_FAILURE() << "no InputError";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Column(), c.column);
            EXPECT_EQ(error.Detail(), c.message);
        }
    }
}

TEST(CellSeparatorOf, OneSeparatorOutsideQuotesAndBlankLines) {
    const struct {
        const char* text;
        char decimalSeparator;
        char separator;
    } cases[] = {
        {"50\t9,5", ',', '\t'}, {"50;9.5", '.', ';'},   {"50,9.5", '.', ','},  {"50,9", ',', '\t'},
        {"\"a;b\",c", '.', ','}, {"\t\n50;1", ',', ';'}, {"", '.', '\t'},
    };
    for (const auto& c : cases) EXPECT_EQ(CellSeparatorOf(c.text, c.decimalSeparator), c.separator) << c.text;
}

TEST(ReadPastedText, AHeaderMakesWholeRowsAndNoneLeavesTheCells) {
    const PastedText headed = ReadPastedText("T in K\tk in 1/min\tu(k)\n300\t6\t0,6\n", {.usualDecimalSeparator = ','});
    ASSERT_TRUE(headed.headed);
    EXPECT_EQ(headed.headed->rows, (std::vector<MeasurementRow>{{"300", "6", "0,6"}}));
    EXPECT_EQ(headed.headed->units.rate.name, "1/min");

    const PastedText cells = ReadPastedText("50\t1\t2\t3\t4\nabc\tx\n", {.usualDecimalSeparator = ','});
    EXPECT_FALSE(cells.headed);
    ASSERT_EQ(cells.lines.size(), 2u);
    EXPECT_EQ(cells.lines[0].cells.size(), 5u);  // the file's column rules are not the paste's
    EXPECT_EQ(cells.lines[1].cells, (std::vector<std::string>{"abc", "x"}));

    // A lone line is data even without a number: the user's bad row, to be marked.
    EXPECT_FALSE(ReadPastedText("abc\tx", {}).headed);
}

}  // namespace
