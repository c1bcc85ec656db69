// The German failure of writing a file, shared by the chart library's writers.
#pragma once

#include <numtext/Faults.h>

#include <QString>

namespace chart {

// Throws numtext::Exception("„<path>“ kann nicht geschrieben werden: <reason>").
[[noreturn]] inline void CannotWrite(const QString& path, const QString& reason) {
    throw numtext::Exception(QStringLiteral("„%1“ kann nicht geschrieben werden: %2").arg(path, reason).toStdString());
}

}  // namespace chart
