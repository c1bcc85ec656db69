#include "TableValues.h"

#include <analysis/InputError.h>
#include <numtext/QuotedText.h>

namespace web {

using emscripten::val;

val RowValue(const analysis::MeasurementRow& row) {
    val object = val::object();
    object.set("t", row.temperature);
    object.set("k", row.rate);
    object.set("uk", row.rateUncertainty);
    object.set("ut", row.temperatureUncertainty);
    object.set("excluded", !row.inFit);
    return object;
}

UnitsOrMessage UnitsOf(const val& units) {
    UnitsOrMessage result;
    const std::string temperature = units["temperature"].as<std::string>();
    const std::string rate = units["rate"].as<std::string>();
    const auto temperatureUnit = analysis::TemperatureUnitByText(temperature);
    std::optional<analysis::RateUnit> rateUnit;
    try {
        rateUnit = analysis::RateUnitByText(rate);
    } catch (const analysis::InputError& tooDeep) {
        result.message = tooDeep.Message();
        return result;
    }
    if (!temperatureUnit)
        result.message = numtext::Quoted(temperature) + " ist keine Einheit von T; bekannt: "
                         + std::string(analysis::KnownTemperatureUnits());
    else if (!rateUnit)
        result.message = numtext::Quoted(rate) + " ist keine Einheit von k; bekannt: " + std::string(analysis::KnownRateUnits());
    else
        result.units = {*temperatureUnit, *rateUnit, units["relative"].as<bool>()};
    return result;
}

val UnitsValue(const analysis::MeasurementUnits& units) {
    val object = val::object();
    object.set("temperature", std::string(analysis::TemperatureUnitName(units.temperature)));
    object.set("rate", units.rate.name);
    object.set("relative", units.relativeRateUncertainty);
    return object;
}

}  // namespace web
