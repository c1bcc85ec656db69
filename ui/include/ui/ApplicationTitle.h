#pragma once

#include <QString>

namespace ui {

// The application's title, from the path of its executable: the file name
// (everything after the last "/"), cut at its first dot, and lower case from the
// second character on; the first character stays as it is.
//   /apps/RATECALC.EXE → Ratecalc    /rate.calc.exe → rate    /tools/RATES → Rates
QString ApplicationTitle(const QString& executablePath);

}  // namespace ui
