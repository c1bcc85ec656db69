// A temperature range, as `ardelvik-cli table` runs a panel's formula over it.
//
// A range is the text "start:stop:step" in °C, each part read by the window's
// entry grammar with the given decimal separator. It runs from start towards stop
// and includes stop when it lies on the grid, within a tolerance of 1e-9 steps
// against drift; each temperature is start + i·step, formed so that it is the
// Number of the decimal the user would have typed for it ("0:1:0,1" gives 0,3 as
// ParseAndRound("0,3"), not 0.30000000000000004).
//
//   ParseRange("0:100:25", ',')  → 0, 25, 50, 75, 100
//   ParseRange("0:1:0,3", ',')   → 0, 0,3, 0,6, 0,9
//   ParseRange("100:0:-50", ',') → 100, 50, 0
//   ParseRange("25:25:1", ',')   → 25
//   ParseRange("0:100:0", ',')   → InputError: "Die Schrittweite darf nicht 0 sein"
//   ParseRange("0:100:-5", ',')  → InputError: "Die Schrittweite '-5' führt nicht von '0' zu '100'"
//   ParseRange("0;100", ',')     → InputError: "'0;100' ist kein Temperaturbereich
//                                   (Anfang:Ende:Schritt)"
//   a part that is no number     → InputError with numtext's message for that part
//   more than MaxRangeRows rows  → InputError: "Der Bereich hat zu viele Zeilen: höchstens 1000000"
// All InputErrors here have line and column 0.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace analysis {

inline constexpr std::size_t MaxRangeRows = 1'000'000;

class TemperatureRange {
public:
    std::size_t Count() const noexcept;
    double Celsius(std::size_t index) const;  // index < Count()
    // The temperature as the shortest decimal text of the grid, with the separator
    // the range was read with: "0,3", "-12,5", "100".
    std::string CelsiusText(std::size_t index) const;

private:
    friend TemperatureRange ParseRange(std::string_view text, char decimalSeparator);
    TemperatureRange() = default;
    // Temperatures are (first + index·stride) / 10^decimals, in exact integers when
    // the range's numbers are decimals of up to 17 places; otherwise start + i·step.
    long long first_ = 0, stride_ = 0;
    int decimals_ = -1;  // -1: not a short decimal grid
    double start_ = 0, step_ = 0;
    std::size_t count_ = 0;
    char separator_ = '.';
};

TemperatureRange ParseRange(std::string_view text, char decimalSeparator);

}  // namespace analysis
