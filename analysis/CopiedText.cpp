#include <analysis/CopiedText.h>

#include <analysis/FitText.h>
#include <analysis/Methods.h>
#include <analysis/ResultText.h>
#include <analysis/Units.h>

#include <optional>
#include <vector>

namespace analysis {
namespace {

using Cells = std::vector<std::string>;

// "ΔH‡\t120,27\t0,15\t119,91\t120,62\tkJ/mol": the bounds and the error to the value's decimals.
Cells EstimateCells(std::string name, const Estimate& estimate, std::string_view unit, char separator) {
    const int decimals = EstimateDecimals(estimate);
    const auto number = [&](std::optional<double> value) {
        return value ? DecimalText(*value, decimals, separator) : std::string();
    };
    return {std::move(name),
            number(estimate.value),
            number(estimate.se),
            number(estimate.ci95 ? std::optional(estimate.ci95->low) : std::nullopt),
            number(estimate.ci95 ? std::optional(estimate.ci95->high) : std::nullopt),
            std::string(unit)};
}

void AppendQuantities(std::vector<Cells>& lines, const FitResult& fit, char separator) {
    const MethodInfo& info = InfoOf(fit.method);
    for (std::size_t i = 0; i < fit.parameters.size(); ++i)
        lines.push_back(EstimateCells(std::string(info.parameters[i].symbol), fit.parameters[i],
                                      info.parameters[i].displayUnit, separator));
    lines.push_back(EstimateCells(GibbsTitle(fit.dG.celsius, separator), fit.dG.estimate, "kJ/mol", separator));
    lines.push_back({"n", std::to_string(fit.n)});
    lines.push_back({"R²", DecimalText(fit.r2, 6, separator)});
}

void AppendPoints(std::vector<Cells>& lines, const MethodFit& fit, const DocumentPoints& points, int rateOrder,
                  char separator) {
    lines.push_back({"T in °C", "k in " + std::string(FittedRateUnitName(rateOrder)), "Im Fit",
                     ResidualColumnTitle(fit.method, rateOrder)});
    std::size_t fitted = 0;  // the residuals are those of the points in the fit, in their order
    for (const DocumentPoint& plotted : points.plotted) {
        std::string residual;
        if (plotted.inFit && fit.result && fitted < fit.result->residuals.size())
            residual = ShortText(fit.result->residuals[fitted], separator);
        if (plotted.inFit) ++fitted;
        lines.push_back({ShortText(plotted.point.celsius, separator), ShortText(plotted.point.k, separator),
                         plotted.inFit ? "ja" : "nein", std::move(residual)});
    }
}

}  // namespace

std::string CopiedText(const MethodFit& fit, const DocumentPoints& points, int rateOrder, char separator) {
    std::vector<Cells> lines{{FitTitle(fit), "Wert", "Standardfehler", "95 % von", "95 % bis", "Einheit"}};
    if (fit.result) AppendQuantities(lines, *fit.result, separator);
    else lines.push_back({"Keine Anpassung", fit.failure});
    lines.emplace_back();
    AppendPoints(lines, fit, points, rateOrder, separator);
    std::string text;
    for (const Cells& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) text += (i ? "\t" : "") + line[i];
        text += '\n';
    }
    return text;
}

}  // namespace analysis
