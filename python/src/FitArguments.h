// The fit's arguments as fit, fit_all, dG_at and read_points take them, each
// checked with a German message that names the argument:
//
//   method "eyrin"       → ValueError "method: 'eyrin' gibt es nicht; möglich: eyring, …, heat-capacity"
//   T_unit "F"           → ValueError "T_unit: 'F' kennt das Programm nicht; möglich: °C (C) oder K"
//   at=-300              → ValueError "at: '-300' ist keine gültige Temperatur: T muss über -273,15 °C liegen"
//   u_k=[1e-7, -1e-7]    → InputError "Punkt 2, u_k: '-1e-07' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein"
//   u_k of 3 for 9 k     → ValueError "u_k: eine Zahl oder so viele Werte wie k (9), nicht 3"
#pragma once

#include <analysis/Fit.h>
#include <analysis/Units.h>

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

namespace pyardelvik {

analysis::Method MethodArgument(const std::string& name);

const analysis::Constants& ConstantsArgument(const std::string& name);

// "C" or "K" (and the other spellings of Units.h).
analysis::TemperatureUnit TemperatureUnitArgument(const std::string& text);

// None: L/(mol·s), the program's unit; else a text as `--k-unit` takes it.
analysis::RateUnit RateUnitArgument(const pybind11::object& text);

// A temperature given as a number or as the text a field would hold, in `unit`,
// read as the command-line program reads --at; the result in °C:
//   25 → 25    "25,5" under ',' → 25.5    (298.15, Kelvin) → 25.000000000000023
double TemperatureArgument(pybind11::handle value, const std::string& name, char separator,
                           analysis::TemperatureUnit unit = analysis::TemperatureUnit::Celsius);

// What fit and fit_all take beside the method, as the Python keywords name them.
struct FitKeywords {
    pybind11::handle T;
    pybind11::handle k;
    pybind11::object uK;        // None, a number or one a point, absolute in k's unit
    bool uKRelative;            // u_k in % of k, as a header "u(k) in %" says
    pybind11::object uT;        // None, a number or one a point, in K
    std::string TUnit;
    pybind11::object kUnit;
    std::string constants;
    pybind11::object at;        // in TUnit, as T0
    pybind11::object T0;        // in TUnit; None for the middle of the data's range
    int monteCarlo;
    pybind11::object seed;
};

// The points and options of a fit, read from its keywords with the locale's
// decimal separator for texts and messages.
struct FitRequest {
    std::vector<analysis::Point> points;  // in °C and in seconds and mol/L
    analysis::FitOptions options;
    analysis::TemperatureUnit temperatureUnit;
    analysis::RateUnit rateUnit;
};

FitRequest RequestOf(const FitKeywords& keywords);

}  // namespace pyardelvik
