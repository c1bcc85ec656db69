// The table's rows and units between the page and the core: a row is
// {t: "50", k: "9,54e-7", uk: "", ut: "", excluded: false}, units are
// {temperature: "°C" or "K", rate: "L/(mol·s)" (any unit text the core reads), relative: false}.
#pragma once

#include "MeasurementRows.h"

#include <emscripten/val.h>

#include <array>
#include <string>

namespace web {

// The keys of a row's cells, by Cell.
inline constexpr std::array<const char*, CellCount> CellKeys{"t", "k", "uk", "ut"};

emscripten::val RowValue(const MeasurementRow& row);

struct UnitsOrMessage {
    TableUnits units;
    std::string message;  // why the units cannot be read; empty when they can
};

// A unit text the core does not know:
//   "'kg/s' ist keine Einheit von k; bekannt: …"
UnitsOrMessage UnitsOf(const emscripten::val& units);
emscripten::val UnitsValue(const TableUnits& units);

}  // namespace web
