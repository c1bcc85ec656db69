// The texts of the command line's fit, the report's sections and Python's
// display: one decision for ln A's unit, units as read, temperatures as asked.
#include <analysis/FitText.h>
#include <analysis/ReportText.h>
#include <analysis/SummaryText.h>

#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <vector>

using namespace analysis;

namespace {

const std::vector<Point> dithionate = {
    {50.0, 9.54e-7}, {55.0, 1.91e-6}, {60.0, 3.76e-6}, {65.0, 7.33e-6}, {70.0, 1.38e-5},
    {75.0, 2.56e-5}, {80.0, 4.71e-5}, {85.0, 8.43e-5}, {90.0, 1.47e-4},
};

std::vector<MethodFit> FitsOf(std::span<const Method> methods) { return FitEach(dithionate, methods, {}); }

const TextRows& TableOf(const ReportSection& section) {
    for (const ReportBlock& block : section.blocks)
        if (const auto* table = std::get_if<TextRows>(&block)) return *table;
    throw std::logic_error("no table in " + section.heading);
}

const std::vector<std::string>& RowNamed(const TextRows& table, const std::string& quantity) {
    for (const auto& row : table)
        if (row[0] == quantity) return row;
    throw std::logic_error("no row " + quantity);
}

TEST(ReportText, LnAIsForAInTheFittedUnitInTheSummaryAndTheReport) {
    const struct {
        const char* read;
        const char* unit;
        const char* why;
    } cases[] = {
        {"1/min", "A in 1/s", "first order: seconds"},
        {"L/(mol·h)", "A in L/(mol·s)", "second order: seconds and mol/L"},
        {"cm³/(molecule·s)", "A in L/(mol·s)", "per molecule read, per mol fitted"},
        {"L²/(mol²·min)", "A in L²/(mol²·s)", "third order"},
    };
    const Method arrhenius[] = {Method::Arrhenius};
    const std::vector<MethodFit> fits = FitsOf(arrhenius);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const MeasurementUnits units{.rate = *RateUnitByText(c.read)};
        const std::string summary = FitSummaryText(dithionate, 0, units, fits, ArdelvikConstants, ',');
        EXPECT_NE(summary.find("\nln A (" + std::string(c.unit) + ")   "), std::string::npos) << summary;
        const TextRows results = TableOf(ResultsSection(*fits[0].result, units.rate.order, TemperatureUnit::Celsius, ','));
        EXPECT_EQ(RowNamed(results, "ln A").back(), c.unit);
    }
}

TEST(ReportText, ResidualsAreInTheUnitRead) {
    const Method methods[] = {Method::Nonlinear, Method::Relative};
    const std::vector<MethodFit> fits = FitsOf(methods);
    const RateUnit perMinute = *RateUnitByText("1/min");
    const std::string summary = FitSummaryText(dithionate, 0, {.rate = perMinute}, fits, ArdelvikConstants, ',');
    EXPECT_NE(summary.find("\nT (°C)   k (1/min)   nonlinear k - k_fit in 1/min   relative (k - k_fit)/k\n"),
              std::string::npos)
        << summary;
    const FitResult& nonlinear = *fits[0].result;
    const std::string first = "\n50       " + numtext::FormatExponent(9.54e-7 * 60, 4, 2, ',') + "   " +
                              numtext::FormatExponent(nonlinear.residuals[0] * 60, 4, 2, ',') + "   ";
    EXPECT_NE(summary.find(first), std::string::npos) << "k and k - k_fit per minute, as typed\n" << summary;
    EXPECT_EQ(ResidualInUnit(*fits[1].result, 0, perMinute), fits[1].result->residuals[0]) << "relative: no unit";
}

TEST(ReportText, TemperaturesOfResultsAreInTheUnitAsked) {
    const FitResult heatCapacity = Fit(dithionate, Method::HeatCapacity);
    const ReportSection kelvin = ResultsSection(heatCapacity, 2, TemperatureUnit::Kelvin, '.');
    const TextRows& table = TableOf(kelvin);
    EXPECT_EQ(RowNamed(table, "T₀")[1], "343.15");
    EXPECT_EQ(RowNamed(table, "T₀")[3], "K");
    EXPECT_NO_THROW(RowNamed(table, "ΔG‡ bei 343.15 K"));
    EXPECT_NO_THROW(RowNamed(table, "ΔH‡ bei 343.15 K"));
    EXPECT_EQ(std::get<std::string>(kelvin.blocks[1]), "n = 9 Messpunkte im Fit, von 323.15 bis 363.15 K");
    EXPECT_NO_THROW(RowNamed(TableOf(ResultsSection(heatCapacity, 2, TemperatureUnit::Celsius, ',')), "ΔG‡ bei 70 °C"));
}

TEST(ReportText, DataAreShownAsTypedWithTheColumnsTheyHave) {
    const std::vector<MeasurementRow> rows{{"50", "9,54e-7", "5", ""}, {"<b>55</b>", "&", "", "", false}};
    const ReportSection data = DataSection("daten.csv", rows, {.rate = *RateUnitByText("1/min"), .relativeRateUncertainty = true});
    EXPECT_EQ(std::get<std::string>(data.blocks[0]), "Quelle: daten.csv");
    EXPECT_EQ(std::get<std::string>(data.blocks[1]), "2 Zeilen, davon 1 im Fit und 1 ausgelassen (Im Fit: nein)");
    const TextRows expected{{"Nr.", "T in °C", "k in 1/min", "u(k) in %", "Im Fit"},
                            {"1", "50", "9,54e-7", "5", "ja"},
                            {"2", "<b>55</b>", "&", "", "nein"}};
    EXPECT_EQ(std::get<TextRows>(data.blocks[2]), expected) << "no u(T) column, no standard state for first order";
}

TEST(ReportText, SectionsAsPlainText) {
    std::tm created{};
    created.tm_min = 5;
    created.tm_hour = 9;
    created.tm_mday = 17;
    created.tm_mon = 11;
    created.tm_year = 126;
    EXPECT_EQ(CreatedText(created), "Erstellt am 17. Dezember 2026, 09:05 Uhr");
    const std::vector<ReportSection> sections{{"Ergebnisse", {TextRows{{"Größe", "Wert"}, {"ΔH‡", "120,27"}, {"R²", ""}}, "n = 9"}},
                                              {"Methoden", {std::string("…")}}};
    EXPECT_EQ(SectionsText(sections), "Ergebnisse\nGröße   Wert\nΔH‡     120,27\nR²\nn = 9\n\nMethoden\n…\n")
        << "columns by code points, nothing after a line's last text";
}

}  // namespace
