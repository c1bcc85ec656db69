#include "MostlyBadRows.h"

#include "ChoiceBoxes.h"

namespace analyse {

std::optional<QString> MostlyBadRowsWarning(const TablePoints& points, char decimalSeparator) {
    const std::size_t bad = points.badRows.size();
    const std::size_t measured = bad + points.plotted.size();
    if (2 * bad <= measured) return std::nullopt;
    return QStringLiteral("%1 von %2 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt %3) und Zellen prüfen")
        .arg(bad)
        .arg(measured)
        .arg(DecimalSeparatorName(decimalSeparator));
}

std::vector<analysis::MethodFit> NoFits(std::span<const analysis::Method> methods, const QString& reason) {
    std::vector<analysis::MethodFit> fits;
    for (analysis::Method method : methods) fits.push_back({method, std::nullopt, reason.toStdString()});
    return fits;
}

}  // namespace analyse
