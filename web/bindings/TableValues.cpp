#include "TableValues.h"

#include <analysis/InputError.h>
#include <numtext/QuotedText.h>

namespace web {

using emscripten::val;

std::vector<MeasurementRow> RowsOf(const val& rows) {
    std::vector<MeasurementRow> result;
    const int count = rows["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val row = rows[i];
        result.push_back({row["t"].as<std::string>(), row["k"].as<std::string>(), row["uk"].as<std::string>(),
                          row["excluded"].as<bool>()});
    }
    return result;
}

val RowsValue(const std::vector<MeasurementRow>& rows) {
    val array = val::array();
    for (const MeasurementRow& row : rows) {
        val object = val::object();
        object.set("t", row.temperature);
        object.set("k", row.rate);
        object.set("uk", row.rateUncertainty);
        object.set("excluded", row.excluded);
        array.call<void>("push", object);
    }
    return array;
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

val UnitsValue(const TableUnits& units) {
    val object = val::object();
    object.set("temperature", std::string(analysis::TemperatureUnitName(units.temperature)));
    object.set("rate", units.rate.name);
    object.set("relative", units.relativeRateUncertainty);
    return object;
}

}  // namespace web
