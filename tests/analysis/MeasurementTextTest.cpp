#include <analysis/FitInput.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementText.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace analysis;

namespace {

TEST(SplitCells, SeparatorsFollowTheDecimalSeparator) {
    std::vector<std::string_view> cells;
    SplitCells("80;-50; 25", ',', cells);
    EXPECT_EQ(cells, (std::vector<std::string_view>{"80", "-50", " 25"}));
    SplitCells("1,5\t2", ',', cells);
    EXPECT_EQ(cells, (std::vector<std::string_view>{"1,5", "2"}));
    SplitCells("80,-50\t25", '.', cells);
    EXPECT_EQ(cells, (std::vector<std::string_view>{"80", "-50", "25"}));
    EXPECT_EQ(WrittenCellSeparator(false, ','), '\t');
    EXPECT_EQ(WrittenCellSeparator(true, ','), ';');
    EXPECT_EQ(WrittenCellSeparator(true, '.'), ',');
}

const struct {
    const char* text;
    std::optional<char> separator;
    const char* why;
} separatorTexts[] = {
    {"50;9,54e-7\n55;1,91e-6", ',', "comma under semicolons"},
    {"T\tk\n50\t9.54e-7\n55\t1.91e-6", '.', "point under tabs"},
    {"50.5,9.54e-7\n55,1.91e-6", '.', "point, commas between"},
    {"50,1\n60,2", std::nullopt, "commas alone: decimals or separators"},
    {"50;1\n60;2", std::nullopt, "integers say nothing"},
    {"50;1,5\n60;2.5", std::nullopt, "both marks"},
    {"T in °C;k in L/(mol·s)\n50;1,5", ',', "header's dot is no number's"},
};

TEST(DecimalSeparatorOf, OnlyWhenTheCellsSaySoUnambiguously) {
    for (const auto& c : separatorTexts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DecimalSeparatorOf(c.text), c.separator);
    }
}

// The window's file as written, read back by the fit's reader: the same points,
// the one left out counted, the units the header names.
TEST(WriteMeasurementText, ReadsBackAsTheSamePoints) {
    const std::vector<WrittenRow> rows{
        {"300", "6", "0,6"}, {"  ", "", ""}, {"305", "abc", "", "", false}, {"310", "12", "10%"}};
    const WrittenUnits units{TemperatureUnit::Kelvin, *RateUnitByText("1/min"), false};
    const std::string text = WriteMeasurementText(rows, units, ';', ',');
    EXPECT_EQ(text, "T in K;k in 1/min;u(k);Im Fit\n300;6;0,6;ja\n305;abc;;nein\n310;12;10%;ja\n");
    const Measurements read = ReadMeasurements(text, {','});
    ASSERT_EQ(read.points.size(), 2u);
    EXPECT_EQ(read.leftOut, 1);
    EXPECT_DOUBLE_EQ(read.points[0].celsius, 300 - 273.15);
    EXPECT_DOUBLE_EQ(read.points[0].k, 0.1);
    EXPECT_DOUBLE_EQ(read.points[0].uK, 0.01);
    EXPECT_DOUBLE_EQ(read.points[1].uK, 0.02);
    EXPECT_EQ(read.rateUnit.name, "1/min");
}

TEST(WriteMeasurementText, KeepsARowOfWhichOnlyAnUncertaintyIsTyped) {
    const std::vector<WrittenRow> rows{{"300", "6", "0,6"}, {"", "", "0,7"}, {"", "", ""}};
    EXPECT_EQ(WriteMeasurementText(rows, {}, ';', ','), "T in °C;k in L/(mol·s);u(k)\n300;6;0,6\n;;0,7\n");
}

TEST(WriteMeasurementText, PlainTableKeepsTheProgramsHeader) {
    EXPECT_EQ(WriteMeasurementText({{"50", "9,54e-7", ""}}, {}, '\t', ','),
              "T in °C\tk in L/(mol·s)\n50\t9,54e-7\n");
}

TEST(WriteMeasurementText, RefusesACellThatWouldSplitWhenRead) {
    try {
        WriteMeasurementText({{"50", "1e-3", ""}, {"1;5", "1", ""}}, {}, ';', ',');
        ADD_FAILURE() << "no InputError";
    } catch (const InputError& error) {
        EXPECT_EQ(error.Message(),
                  "Zeile 2, Spalte 1: '1;5' enthält ein Spaltentrennzeichen und lässt sich so nicht speichern");
    }
}

TEST(Utf8Text, RefusesUtf16ThatBreaksOff) {
    EXPECT_THROW(Utf8Text(std::string("\xFF\xFE" "5\0" "0", 5)), InputError);
    EXPECT_THROW(Utf8Text(std::string("\xFF\xFE" "\x00\xD8", 4)), InputError);  // a lone high surrogate
    EXPECT_EQ(Utf8Text(std::string("\xFF\xFE" "\xB0\x00" "C\0", 6)), "°C");
    EXPECT_EQ(Utf8Text(std::string("\xFF\xFE" "\x3D\xD8\x00\xDE", 6)), "\xF0\x9F\x98\x80");  // a pair
}

}  // namespace
