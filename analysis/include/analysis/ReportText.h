// The report of one fit as sections of texts, UTF-8, numbers with the given
// decimal separator (FitText.h says how they are rounded). The PDF report
// (chart/FitReportPdf.h) sets each section as it is; Python's repr and HTML
// show FitSections. Neither composes a text of its own.
//
//   ReportTitle                      "Bericht der Eyring-Analyse"
//   CreatedText(17 Dec 2026 22:40)   "Erstellt am 17. Dezember 2026, 22:40 Uhr"
//   DataSection     "Daten": "Quelle: daten.csv", "10 Zeilen, davon 9 im Fit und
//                   1 ausgelassen (Im Fit: nein)", the standard state for orders
//                   other than one, and every row as typed in the units read:
//                     Nr. | T in °C | k in L/(mol·s) | u(k) in % | u(T) in K | Im Fit
//                   (the uncertainty columns where a row has one)
//   MethodSection   "Verfahren": "Eyring („eyring“): ln(k/T) gegen 1/T" and
//                   whether the weights come from the uncertainties
//   ConstantsSection "Konstanten": "ardelvik: R = 8,31441 J/(mol·K), ln(kB/h) =
//                   23,759971" (ResultText.h's ConstantsText) and its source
//   ResultsSection  "Ergebnisse": the table
//                     Größe | Wert ± Standardfehler | 95-%-Intervall | Einheit
//                     ΔH‡   | 120,27 ± 0,15         | 119,91 bis 120,62 | kJ/mol
//                     ln A  | 35,12 ± 0,05          | …                 | A in 1/s
//                   with Monte Carlo's intervals where drawn, heat-capacity's
//                   T₀ and ΔH‡, ΔS‡ at the temperature of ΔG‡, ΔG‡ and R²; then
//                   "n = 9 Messpunkte im Fit, von 50 bis 90 °C" and the χ²
//                   line and the notes where they apply
//   CorrelationSection "Korrelationsmatrix": every pair of parameters, or why
//                   there is none (n = p)
//   MethodsSection  "Methoden": the paragraph to cite (MethodsParagraph.h)
//
// ln A is for A in the unit the fits take k in, seconds and mol/L of the
// measurements' order, as every other parameter refers to them; the unit
// column names it ("A in L/(mol·s)"), as the command line's title does.
// Temperatures of results (T₀, ΔG‡'s, the measured range) are stated in the
// unit given: °C where the temperature of ΔG‡ is asked for in °C (the
// command line, the window), Python's T_unit there.
#pragma once

#include <analysis/Constants.h>
#include <analysis/Fit.h>
#include <analysis/MeasurementRow.h>
#include <analysis/TextTable.h>
#include <analysis/Units.h>

#include <ctime>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace analysis {

// A paragraph or a table (its first row the header).
using ReportBlock = std::variant<std::string, TextRows>;

struct ReportSection {
    std::string heading;
    std::vector<ReportBlock> blocks;
};

inline constexpr std::string_view ReportTitle = "Bericht der Eyring-Analyse";
inline constexpr std::string_view PlotHeading = "Eyring-Auftragung mit Residuen";
std::string CreatedText(const std::tm& local);

ReportSection DataSection(std::string_view source, const std::vector<MeasurementRow>& rows,
                          const MeasurementUnits& units);
ReportSection MethodSection(const FitResult& fit);
ReportSection ConstantsSection(const Constants& constants, char separator);
ReportSection ResultsSection(const FitResult& fit, int rateOrder, TemperatureUnit temperatureUnit, char separator);
ReportSection CorrelationSection(const FitResult& fit, char separator);
ReportSection MethodsSection(const FitResult& fit, char separator);

// What Python shows of a fit: its method, constants, results and correlations.
std::vector<ReportSection> FitSections(const FitResult& fit, int rateOrder, TemperatureUnit temperatureUnit,
                                       char separator);

// Sections as plain text: each heading on a line of its own, each paragraph
// a line, each table aligned (TextTable.h), a blank line between sections.
std::string SectionsText(const std::vector<ReportSection>& sections);

}  // namespace analysis
