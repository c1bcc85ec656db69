// The fit's input: measurement text (MeasurementText.h) read into points, each
// cell by the window's entry grammar (numtext/NumberText.h) with the given
// decimal separator, in the units its header names (Units.h), converted to °C,
// seconds and mol/L.
//
//   - columns T and k, optionally u(k), u(T) and "Im Fit", as MeasurementText.h says;
//   - a row whose "Im Fit" says "nein" is left out and counted, its cells unread;
//   - T in °C unless the header or the caller names K; k in L/(mol s) unless the
//     header or the caller names another unit; a caller's unit that contradicts
//     the header's is an error;
//   - u(k) absolute in k's unit, or relative where its header says "%" or its cell
//     ends in "%"; above 0 in every row. u(T) in K, 0 or above.
//
// Nothing is guessed or dropped: the first bad line ends the reading with an
// InputError naming its line and column (from 1) and quoting the cell's text.
//
//   ReadPoints("T;k\n50;9,54e-7\n\n55;1,91e-6\n", ',') → {{50, 9.54e-7}, {55, 1.91e-6}}
//   ReadPoints("50, 9.54e-7\n55, 1.91e-6", '.')          → {{50, 9.54e-7}, {55, 1.91e-6}}
//   ReadMeasurements("T/K;k in 1/min\n300;6\n310;12\n", {','})
//       → points {{26.85, 0.1}, {36.85, 0.2}}, units K and 1/min
//   ReadMeasurements("T;k;u(k) in %\n50;2e-3;5\n60;4e-3;5", {','}) → uK 1e-4 and 2e-4
//   ReadMeasurements("T;k;Im Fit\n50;1;ja\n55;2;nein\n60;3;ja", {','}) → 2 points, leftOut 1,
//       rows {"50", "1", in fit}, {"55", "2", left out}, {"60", "3", in fit}
//   ReadPoints("50;0\n", ',')   → InputError(1, 2, "'0' ist kein gültiges k: k muss größer als 0 sein")
//   ReadPoints("50;1e-400\n", ',') → InputError(1, 2, "'1e-400' liegt unterhalb des Zahlenbereichs …")
//   ReadPoints("50;1x\n", ',')  → InputError(1, 2, "'1x' ist kein gültiger Gleitkommawert")
//   ReadPoints("50\n", ',')     → InputError(1, 2, "Spalte fehlt: erwartet werden T und k")
//   ReadPoints("50;1e-3\n", ',') → InputError(0, 0, "Zu wenige Messpunkte: 1; …mindestens zwei")
//   ReadPoints("50;1e-3\n50;2e-3", ',') → InputError(0, 0, "Alle Temperaturen sind gleich; …")
//
// The fit's other failures (no convergence) come from Fit.
#pragma once

#include <analysis/MeasurementReading.h>
#include <analysis/MeasurementText.h>
#include <analysis/Point.h>
#include <analysis/Units.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace analysis {

// One cell read on its own, as the analysis window checks a table cell: the
// value, or the German message (without a place) saying why there is none.
struct CellValue {
    std::optional<double> value;
    std::string error;  // empty when value is set
};

// Any number in the entry grammar, as every cell is read before its own rule:
//   "1,5" → 1.5    "1x" → "'1x' ist kein gültiger Gleitkommawert"
//   "1e400" → "'1e400' liegt außerhalb des Zahlenbereichs"
//   "1e-400" → "'1e-400' liegt unterhalb des Zahlenbereichs: so nahe an 0 lässt sich nicht rechnen"
CellValue ReadNumber(std::string_view text, char decimalSeparator);

// A temperature above absolute zero, in °C:
//   "25" → 25    "-273,15" → "'-273,15' ist keine gültige Temperatur: T muss über
//   -273,15 °C liegen"    "1e400" → "'1e400' liegt außerhalb des Zahlenbereichs"
//   ("300", ',', Kelvin) → 26.85    ("0", ',', Kelvin) → "… T muss über 0 K liegen"
CellValue ReadTemperature(std::string_view text, char decimalSeparator,
                          TemperatureUnit unit = TemperatureUnit::Celsius);

// A rate constant above 0, in seconds and mol/L:
//   "9,54e-7" → 9.54e-7    "0" → "'0' ist kein gültiges k: k muss größer als 0 sein"
//   "1e-400" → "'1e-400' liegt unterhalb des Zahlenbereichs: so nahe an 0 lässt sich nicht rechnen"
//   ("6", ',', 1/min) → 0.1
CellValue ReadRate(std::string_view text, char decimalSeparator, const RateUnit& unit = DefaultRateUnit());

// A u(k) cell of a row whose k (in seconds and mol/L) is known, in k's unit, or
// in % of k where `relative` or the cell ends in "%"; the result in seconds and mol/L:
//   ("5e-6", ',', 1e-4, L/(mol·s), false) → 5e-6    ("5 %", …) → 5e-6
//   ("0", …) → "'0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein"
CellValue ReadRateUncertainty(std::string_view text, char decimalSeparator, double k, const RateUnit& unit,
                              bool relative);

// A u(T) cell, in K, 0 or above:
//   "0,5" → 0.5    "-1" → "'-1' ist keine gültige Unsicherheit: u(T) darf nicht negativ sein"
CellValue ReadTemperatureUncertainty(std::string_view text, char decimalSeparator);

struct ReadOptions {
    ReadOptions(char separator = '.', std::optional<TemperatureUnit> T = std::nullopt,
                std::optional<RateUnit> k = std::nullopt)
        : decimalSeparator(separator), temperatureUnit(T), rateUnit(std::move(k)) {}

    char decimalSeparator;
    std::optional<TemperatureUnit> temperatureUnit;  // for a text whose header names none
    std::optional<RateUnit> rateUnit;                 // likewise
};

struct Measurements {
    std::vector<Point> points;  // those in the fit, in order
    int leftOut = 0;            // rows whose "Im Fit" says "nein"
    std::vector<RowCells> rows;  // every data row, those left out too, in order
    bool relativeRateUncertainty = false;  // the header's u(k) is in %
    TemperatureUnit temperatureUnit = TemperatureUnit::Celsius;
    RateUnit rateUnit = DefaultRateUnit();
    bool rateUncertainties = false;         // a u(k) column
    bool temperatureUncertainties = false;  // a u(T) column
    char decimalSeparator = '.';            // the numbers were read with
    std::vector<std::string> notes;         // what the reading assumed or switched (MeasurementReading.h)
};

// The measurements of a whole text, UTF-8 or UTF-16 with its byte-order mark.
// Throws InputError (see above), also for fewer than two points or all
// temperatures equal, so the result can be fitted.
Measurements ReadMeasurements(std::string_view text, const ReadOptions& options);
// The same, the decimal separator as the numbers say where the choices name
// none (MeasurementReading.h), the notes saying so.
Measurements ReadMeasurementsAsWritten(std::string_view text, const ReadingChoices& choices);

// The points of a text in °C and L/(mol s) (or what its header names).
std::vector<Point> ReadPoints(std::string_view text, char decimalSeparator);

}  // namespace analysis
