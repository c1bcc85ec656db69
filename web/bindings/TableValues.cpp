#include "TableValues.h"

#include <analysis/InputError.h>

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
    // The core names the text and the known units; the page adds which field it is.
    const auto named = [&](const char* field, auto read) {
        try {
            read();
        } catch (const analysis::InputError& failure) {
            if (result.message.empty()) result.message = std::string(field) + failure.Message();
        }
    };
    named("Einheit von T: ", [&] { result.units.temperature = analysis::TemperatureUnitNamed(units["temperature"].as<std::string>()); });
    named("Einheit von k: ", [&] { result.units.rate = analysis::RateUnitNamed(units["rate"].as<std::string>()); });
    result.units.relativeRateUncertainty = units["relative"].as<bool>();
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
