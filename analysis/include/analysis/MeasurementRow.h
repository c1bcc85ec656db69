// One measurement as typed, and the units its cells are typed in: the row and
// units types every front end holds (the analysis window's and the site's table,
// the reader and writer of measurement text, the report).
//
//   MeasurementRow{"50", "9,54e-7"}                       T and k, in the fit
//   MeasurementRow{"323,15", "5,7e-5", "3", "0,1", false}  with u(k), u(T), left out
//   MeasurementUnits{TemperatureUnit::Kelvin, *RateUnitByText("1/min"), true}
//       T in K, k in 1/min, u(k) in % of k
#pragma once

#include <analysis/Units.h>

#include <string>
#include <string_view>

namespace analysis {

// Empty or spaces only: no value typed.
inline bool IsBlankCell(std::string_view cell) noexcept {
    return cell.find_first_not_of(' ') == std::string_view::npos;
}

struct MeasurementRow {
    std::string temperature;                  // T in the units' temperature unit
    std::string rate;                         // k in the units' rate unit
    std::string rateUncertainty = {};         // u(k), absolute in k's unit or in %; blank: none
    std::string temperatureUncertainty = {};  // u(T) in K; blank: none
    bool inFit = true;                        // false: left out by the user
    // Cells a paste put beyond the table's columns, tab-separated as they came:
    // kept, so nothing pasted is lost, and the row is bad for them (a row whose
    // cells were split or shifted is no measurement to fit).
    std::string surplus = {};

    // Every cell blank: no measurement, so neither fitted nor counted as bad.
    bool IsBlank() const noexcept {
        return IsBlankCell(temperature) && IsBlankCell(rate) && IsBlankCell(rateUncertainty) &&
               IsBlankCell(temperatureUncertainty) && surplus.empty();
    }

    friend bool operator==(const MeasurementRow&, const MeasurementRow&) = default;
};

struct MeasurementUnits {
    TemperatureUnit temperature = TemperatureUnit::Celsius;
    RateUnit rate = DefaultRateUnit();
    bool relativeRateUncertainty = false;  // u(k) in % of k

    friend bool operator==(const MeasurementUnits&, const MeasurementUnits&) = default;
};

// The names the reader and writer used before there was one row type.
using RowCells = MeasurementRow;
using WrittenRow = MeasurementRow;
using WrittenUnits = MeasurementUnits;

}  // namespace analysis
