// One row of the measurement table: the texts as typed, in the table's units,
// and whether the point is left out of the fit.
#pragma once

#include <QString>

#include <algorithm>

namespace analyse {

struct MeasurementRow {
    QString temperature;  // T in the table's unit (°C or K)
    QString rate;         // k in the table's unit
    bool excluded = false;
    QString rateUncertainty = {};         // u(k), absolute in k's unit or relative in %; blank: none
    QString temperatureUncertainty = {};  // u(T) in K; blank: none

    // Every cell empty or spaces only: no measurement, so neither fitted nor
    // counted as bad.
    bool IsBlank() const {
        return IsBlank(temperature) && IsBlank(rate) && IsBlank(rateUncertainty) && IsBlank(temperatureUncertainty);
    }
    static bool IsBlank(const QString& cell) {
        return std::all_of(cell.begin(), cell.end(), [](QChar c) { return c == u' '; });
    }

    friend bool operator==(const MeasurementRow&, const MeasurementRow&) = default;
};

}  // namespace analyse
