// The results of a fit of every method in three formats, as `ardelvik-cli fit`
// writes them and the traces' report (traces/TraceText.h) quotes them. Numbers in the text and the columns
// use the decimal separator given; JSON's are JSON's, with ".".
//
// Every format states the units read and how many rows "Im Fit" left out. The
// fits run on k in seconds and mol/L, and every parameter refers to them: ln A
// is for A in 1/s, L/(mol·s) or L²/(mol²·s), as its title says ("ln A (A in 1/s)").
//
// text: analysis/SummaryText.h's, the methods side by side for people.
// columns: one row per method after a header row, every number in full
//   (the shortest text that reads back as the same double):
//     Methode\tKonstanten\tn\tΔH‡ (kJ/mol)\tΔH‡ Standardfehler\tΔH‡ 95 % von\t…
//       …\tR²\tAusgelassen\tEinheit T\tEinheit k
//     eyring\tardelvik\t9\t120,26637716604354\t0,1532…\t…\t0\t°C\tL/(mol·s)
// JSON, for scripts:
//   {"constants": "ardelvik", "n": 9, "leftOut": 0, "units": {"T": "°C", "k": "L/(mol·s)"},
//    "fits": [{"method": "eyring",
//    "dH": {"value": 120.266…, "se": 0.153…, "ci95": [119.90…, 120.62…]},
//    "dS": {…}, "correlation": -0.9996…, "dG": {"T": 70, "value": …, "se": …},
//    "r2": 0.9999…, "residuals": […]}, …]}
//   the arrhenius entry has "Ea" and "lnA" in place of "dH" and "dS"; what n = 2
//   leaves without a value (se, ci95, correlation) is null.
//
// A method that admits no fit keeps its place with its German message (analysis::FailureLine):
//   text     the table holds the methods that fitted; below it one line each
//            "Keine Anpassung mit nonlinear: Die Anpassung 'nonlinear' konvergiert nicht"
//   columns  its row: method, constants, n, that line, empty cells, Ausgelassen and units
//   JSON     {"method": "nonlinear", "error": "Die Anpassung 'nonlinear' konvergiert nicht"}
// A cell of the columns that holds the column separator or '"' is quoted as
// spreadsheets read it ("…"), its '"' doubled.
#pragma once

#include <analysis/Fit.h>
#include <analysis/FitInput.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

std::string FitAsColumns(const analysis::Measurements& measured, std::span<const analysis::MethodFit> fits,
                         const analysis::Constants& constants, char decimalSeparator, char columnSeparator);

// The shortest text that reads back as the same double, with `separator`.
std::string RoundTripText(double value, char separator);
// A cell that holds the separator or a quote, quoted as spreadsheets read it.
std::string ColumnCell(const std::string& cell, char columnSeparator);
// Rows of cells as lines of ColumnCells separated by `columnSeparator`.
std::string ColumnsText(const std::vector<std::vector<std::string>>& rows, char columnSeparator);

// JSON's pieces, for the commands that write fit's shapes: a number (null when
// empty or not finite), {"value", "se", "ci95"} under `name`, and a string.
void AppendJsonNumber(std::string& json, std::optional<double> value);
void AppendJsonEstimate(std::string& json, std::string_view name, const analysis::Estimate& estimate);
std::string JsonString(std::string_view text);

std::string FitAsJson(const analysis::Measurements& measured, std::span<const analysis::MethodFit> fits,
                      const analysis::Constants& constants);

}  // namespace analysis
