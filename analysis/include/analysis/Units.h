// The units measurements are written in, read from a header cell's unit or an
// option's text, and their conversion to what the fits use: T in °C (kelvin
// differ by 273.15), k in seconds and mol/L.
//
// Temperature: "°C", "C", "ºC", "degC", "Celsius" → Celsius;  "K", "Kelvin" → Kelvin.
//   TemperatureUnitByText("K") → Kelvin     TemperatureUnitByText("F") → empty
//
// Rate constant: a product of s, min, h (time, to the power -1), L, l, dm³, cm³
// (volume), mol, M (= mol/L), molecule (per particle: × N_A), with "/" for the
// denominator, parentheses, "·", "*", "." or spaces between factors, and powers
// written "^-1", "-1", "⁻¹", "²", "^2" and so on. The order n is 1 to 3 (k's
// unit (mol/L)^(1-n)/time); spellings of one unit give one RateUnit:
//   "1/s", "s^-1", "s⁻¹"                                   → order 1, factor 1
//   "1/min", "min-1"                                        → order 1, factor 1/60
//   "L/(mol·s)", "L mol^-1 s^-1", "M^-1 s^-1", "M⁻¹s⁻¹", "1/(M·s)", "dm3/(mol*s)"
//                                                           → order 2, factor 1
//   "L²/(mol²·s)", "M^-2 s^-1"                              → order 3, factor 1
//   "cm³/(molecule·s)", "cm3 molecule-1 s-1"               → order 2, factor N_A/1000
//   RateUnitByText("kg/s") → empty (not a rate constant's unit)
// The factor turns a k in that unit into seconds and mol/L: k_fit = factor · k.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace analysis {

enum class TemperatureUnit { Celsius, Kelvin };

std::optional<TemperatureUnit> TemperatureUnitByText(std::string_view text);

// "°C" or "K".
std::string_view TemperatureUnitName(TemperatureUnit unit) noexcept;

// The accepted texts, for a message: "°C, C, K".
std::string_view KnownTemperatureUnits() noexcept;

// T in °C of a value in `unit`; a temperature difference (an uncertainty) is the
// same number in °C and K.
double ToCelsius(double value, TemperatureUnit unit) noexcept;
// The same temperature in `unit`: FromCelsius(ToCelsius(v, unit), unit) == v up to rounding.
double FromCelsius(double celsius, TemperatureUnit unit) noexcept;

inline constexpr double AvogadroConstant = 6.02214076e23;  // 1/mol, exact since 2019

struct RateUnit {
    int order = 2;       // 1: 1/time, 2: L/(mol time), 3: L²/(mol² time)
    double factor = 1;   // to seconds and mol/L
    std::string name;    // canonical: "1/min", "L/(mol·s)", "cm³/(molecule·s)", "L²/(mol²·h)"

    friend bool operator==(const RateUnit&, const RateUnit&) = default;
};

// What k is taken in when nothing names its unit (the program's unit since its
// first version): L/(mol·s).
RateUnit DefaultRateUnit();

// The unit the fits take k of `order` (1 to 3) in: "1/s", "L/(mol·s)", "L²/(mol²·s)".
std::string_view FittedRateUnitName(int order) noexcept;

std::optional<RateUnit> RateUnitByText(std::string_view text);

// The same two, or InputError(0, 0, …) naming the text and the known units:
//   TemperatureUnitNamed("F") → "'F' kennt das Programm nicht; möglich: °C (C) oder K"
//   RateUnitNamed("kg/s")     → "'kg/s' kennt das Programm nicht; möglich: 1/s, 1/min, …"
TemperatureUnit TemperatureUnitNamed(std::string_view text);
RateUnit RateUnitNamed(std::string_view text);

// Examples of accepted texts, for a message.
std::string_view KnownRateUnits() noexcept;

// "mol/L" stated where it matters: the standard state of orders other than one.
inline constexpr std::string_view StandardState = "1 mol/L";

}  // namespace analysis
