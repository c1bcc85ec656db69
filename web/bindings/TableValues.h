// The table's rows and units between the page and the core: a row is
// {t: "50", k: "9,54e-7", uk: "", ut: "", excluded: false}, units are
// {temperature: "°C" or "K", rate: "L/(mol·s)" (any unit text the core reads), relative: false}.
#pragma once

#include <analysis/MeasurementRow.h>

#include <emscripten/val.h>

#include <array>
#include <string>

namespace web {

// The keys of a row's cells, by analysis::Column (T, k, u(k), u(T)).
inline constexpr int CellCount = 4;
inline constexpr std::array<const char*, CellCount> CellKeys{"t", "k", "uk", "ut"};

emscripten::val RowValue(const analysis::MeasurementRow& row);

struct UnitsOrMessage {
    analysis::MeasurementUnits units;
    std::string message;  // why the units cannot be read; empty when they can
};

// A unit text the core does not know:
//   "Einheit von k: 'kg/s' kennt das Programm nicht; möglich: 1/s, 1/min, …"
UnitsOrMessage UnitsOf(const emscripten::val& units);
emscripten::val UnitsValue(const analysis::MeasurementUnits& units);

}  // namespace web
