// One row of the measurement table: the texts as typed, and whether the point
// is left out of the fit.
#pragma once

#include <QString>

#include <algorithm>

namespace analyse {

struct MeasurementRow {
    QString temperature;  // T in °C
    QString rate;         // k in L/(mol·s)
    bool excluded = false;

    // Both cells empty or spaces only: no measurement, so neither fitted nor
    // counted as bad.
    bool IsBlank() const { return IsBlank(temperature) && IsBlank(rate); }
    static bool IsBlank(const QString& cell) {
        return std::all_of(cell.begin(), cell.end(), [](QChar c) { return c == u' '; });
    }

    friend bool operator==(const MeasurementRow&, const MeasurementRow&) = default;
};

}  // namespace analyse
