#include <analysis/ReportText.h>

#include <analysis/FitText.h>
#include <analysis/MethodsParagraph.h>
#include <analysis/ResultText.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace analysis {
namespace {

constexpr const char* None = "–";

std::string Symbol(const FitResult& fit, std::size_t index) {
    return std::string(InfoOf(fit.method).parameters[index].symbol);
}

std::string IntervalCell(const Estimate& estimate, char separator) {
    return estimate.ci95 ? IntervalText(*estimate.ci95, EstimateDecimals(estimate), separator) : None;
}

std::vector<std::string> EstimateRow(std::string quantity, const Estimate& estimate, std::string unit, char separator) {
    return {std::move(quantity), EstimateText(estimate, separator), IntervalCell(estimate, separator), std::move(unit)};
}

bool AnyCell(const std::vector<MeasurementRow>& rows, std::string MeasurementRow::*cell) {
    return std::any_of(rows.begin(), rows.end(), [cell](const MeasurementRow& row) { return !IsBlankCell(row.*cell); });
}

void AppendWhere(std::vector<ReportBlock>& blocks, const std::optional<std::string>& paragraph) {
    if (paragraph) blocks.emplace_back(*paragraph);
}

}  // namespace

std::string CreatedText(const std::tm& local) {
    static constexpr std::array<const char*, 12> months{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", local.tm_hour % 24, local.tm_min % 60);
    return "Erstellt am " + std::to_string(local.tm_mday) + ". " + months[static_cast<std::size_t>(local.tm_mon % 12)] +
           " " + std::to_string(local.tm_year + 1900) + ", " + time + " Uhr";
}

ReportSection DataSection(std::string_view source, const std::vector<MeasurementRow>& rows,
                          const MeasurementUnits& units) {
    const auto inFit = std::count_if(rows.begin(), rows.end(), [](const MeasurementRow& row) { return row.inFit; });
    ReportSection section{"Daten", {}};
    section.blocks.emplace_back("Quelle: " + std::string(source));
    section.blocks.emplace_back(std::to_string(rows.size()) + " Zeilen, davon " + std::to_string(inFit) +
                                " im Fit und " + std::to_string(static_cast<long>(rows.size()) - inFit) +
                                " ausgelassen (Im Fit: nein)");
    if (units.rate.order != 1) section.blocks.emplace_back("Standardzustand: " + std::string(StandardState));
    const bool rateUncertainty = AnyCell(rows, &MeasurementRow::rateUncertainty);
    const bool temperatureUncertainty = AnyCell(rows, &MeasurementRow::temperatureUncertainty);
    TextRows table{{"Nr.", "T in " + std::string(TemperatureUnitName(units.temperature)), "k in " + units.rate.name}};
    if (rateUncertainty) table[0].push_back("u(k) in " + (units.relativeRateUncertainty ? std::string("%") : units.rate.name));
    if (temperatureUncertainty) table[0].push_back("u(T) in K");
    table[0].push_back("Im Fit");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MeasurementRow& row = rows[i];
        std::vector<std::string> line{std::to_string(i + 1), row.temperature, row.rate};
        if (rateUncertainty) line.push_back(row.rateUncertainty);
        if (temperatureUncertainty) line.push_back(row.temperatureUncertainty);
        line.push_back(row.inFit ? "ja" : "nein");
        table.push_back(std::move(line));
    }
    section.blocks.emplace_back(std::move(table));
    return section;
}

ReportSection MethodSection(const FitResult& fit) {
    const MethodInfo& info = InfoOf(fit.method);
    return {"Verfahren",
            {std::string(info.displayName) + " („" + std::string(info.id) + "“): " + std::string(DescriptionOf(fit)),
             std::string(fit.weighted ? "Gewichte aus den angegebenen Unsicherheiten der Messpunkte"
                                      : "Gewichte des Verfahrens; keine Unsicherheiten angegeben")}};
}

ReportSection ConstantsSection(const Constants& constants, char separator) {
    return {"Konstanten", {ConstantsText(constants, separator), "Quelle: " + std::string(ConstantsSource(constants))}};
}

ReportSection ResultsSection(const FitResult& fit, int rateOrder, TemperatureUnit temperatureUnit, char separator) {
    const std::string temperatureUnitName(TemperatureUnitName(temperatureUnit));
    const auto temperature = [&](double celsius) { return ShortText(FromCelsius(celsius, temperatureUnit), separator); };
    TextRows table{{"Größe", "Wert ± Standardfehler", "95-%-Intervall", "Einheit"}};
    for (std::size_t i = 0; i < fit.parameters.size(); ++i) {
        const std::string unit = ParameterUnitText(fit.method, static_cast<int>(i), rateOrder);
        table.push_back(EstimateRow(Symbol(fit, i), fit.parameters[i], unit, separator));
        if (i < fit.monteCarlo.size())
            table.push_back({Symbol(fit, i) + " (Monte Carlo)", None,
                             IntervalText(fit.monteCarlo[i], EstimateDecimals(fit.parameters[i]), separator), unit});
    }
    if (fit.referenceCelsius) table.push_back({"T₀", temperature(*fit.referenceCelsius), None, temperatureUnitName});
    if (fit.activation) {
        const std::string at = " bei " + temperature(fit.activation->celsius) + " " + temperatureUnitName;
        table.push_back(EstimateRow("ΔH‡" + at, fit.activation->dH, "kJ/mol", separator));
        table.push_back(EstimateRow("ΔS‡" + at, fit.activation->dS, "J/(mol·K)", separator));
    }
    table.push_back(EstimateRow(GibbsTitle(fit.dG.celsius, separator, temperatureUnit), fit.dG.estimate, "kJ/mol", separator));
    table.push_back({"R²", DecimalText(fit.r2, 6, separator), None, ""});

    ReportSection section{"Ergebnisse", {}};
    section.blocks.emplace_back(std::move(table));
    section.blocks.emplace_back("n = " + std::to_string(fit.n) + " Messpunkte im Fit, von " +
                                temperature(fit.measuredCelsius.low) + " bis " + temperature(fit.measuredCelsius.high) +
                                " " + temperatureUnitName);
    AppendWhere(section.blocks, R2Note(fit.method));
    AppendWhere(section.blocks, GibbsRangeNote(fit, separator));
    AppendWhere(section.blocks, ChiSquareText(fit, separator));
    AppendWhere(section.blocks, ChiSquareNote(fit, separator));
    AppendWhere(section.blocks, CurvatureSentence(fit, separator));
    return section;
}

ReportSection CorrelationSection(const FitResult& fit, char separator) {
    if (!fit.correlations) return {"Korrelationsmatrix", {std::string("Keine: bei n = p hat die Anpassung keine Kovarianz")}};
    const int count = fit.correlations->size();
    const auto symbol = [&](int index) { return Symbol(fit, static_cast<std::size_t>(index)); };
    TextRows matrix{{""}};
    for (int column = 0; column < count; ++column) matrix[0].push_back(symbol(column));
    for (int row = 0; row < count; ++row) {
        std::vector<std::string> line{symbol(row)};
        for (int column = 0; column < count; ++column)
            line.push_back(CorrelationText((*fit.correlations)(row, column), separator));
        matrix.push_back(std::move(line));
    }
    return {"Korrelationsmatrix", {std::move(matrix)}};
}

ReportSection MethodsSection(const FitResult& fit, char separator) {
    return {"Methoden", {MethodsParagraph(fit, separator)}};
}

std::vector<ReportSection> FitSections(const FitResult& fit, int rateOrder, TemperatureUnit temperatureUnit,
                                       char separator) {
    return {MethodSection(fit), ConstantsSection(fit.constants, separator),
            ResultsSection(fit, rateOrder, temperatureUnit, separator), CorrelationSection(fit, separator)};
}

std::string SectionsText(const std::vector<ReportSection>& sections) {
    std::string text;
    for (const ReportSection& section : sections) {
        text += (text.empty() ? "" : "\n") + section.heading + "\n";
        for (const ReportBlock& block : section.blocks) {
            if (const auto* paragraph = std::get_if<std::string>(&block)) text += *paragraph + "\n";
            else text += AlignedText(std::get<TextRows>(block));
        }
    }
    return text;
}

}  // namespace analysis
