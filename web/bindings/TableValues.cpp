#include "TableValues.h"

namespace web {

using emscripten::val;

val RowValue(const MeasurementRow& row) {
    val object = val::object();
    for (int cell = 0; cell < CellCount; ++cell) object.set(CellKeys[cell], row.Text(static_cast<Cell>(cell)));
    object.set("excluded", row.excluded);
    return object;
}

UnitsOrMessage UnitsOf(const val& units) {
    UnitsOrMessage result;
    const std::string temperature = units["temperature"].as<std::string>();
    const std::string rate = units["rate"].as<std::string>();
    const auto temperatureUnit = analysis::TemperatureUnitByText(temperature);
    const auto rateUnit = analysis::RateUnitByText(rate);
    if (!temperatureUnit)
        result.message = "'" + temperature + "' ist keine Einheit von T; bekannt: "
                         + std::string(analysis::KnownTemperatureUnits());
    else if (!rateUnit)
        result.message = "'" + rate + "' ist keine Einheit von k; bekannt: " + std::string(analysis::KnownRateUnits());
    else
        result.units = {*temperatureUnit, *rateUnit, units["relative"].as<bool>()};
    return result;
}

val UnitsValue(const TableUnits& units) {
    val object = val::object();
    object.set("temperature", std::string(analysis::TemperatureUnitName(units.temperature)));
    object.set("rate", units.rate.name);
    object.set("relative", units.relativeRateUncertainty);
    return object;
}

}  // namespace web
