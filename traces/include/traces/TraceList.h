// What a front end lists of the traces analysed, and what it hands over to the
// Eyring table: every text of it here, so that the window, the report and the
// site show the same words and digits.
//
// The list: one row per trace, in the traces' order, its columns titled by
// TraceListTitles ("Kurve", "T (°C)", "c (mol/L)", "Modell", "n", "k (1/s)",
// "Hinweise"; k's unit that of the fits), the cells by TraceListRow:
//   {"25 °C", "25", "–", "exp1", "100", "(93,1 ± 1,2)·1e-3", ""}
//   {"kurz", "20", "–", "exp1", "–", "–", "Kurve 'kurz': zu wenige Punkte für exp1: 2, …"}
// "Hinweise" says, each where it applies, joined by "; ":
//   "Ausreißer"                          an outlier of its condition (Conditions.h)
//   "Residuen systematisch (Läufe p = 0,012)"   the runs test's p below 0,05
//   "exp2 passt besser (p < 0,001)"      exp1 against exp2, the F test's p below 0,05
//   "3 Punkte ausgelassen"               before the dead time, beyond initial-rate's
//                                        part, or left out by the user
// and for a trace that could not be fitted, its message.
//
// The signal as a plot's axis names it: "Absorbanz in mAU", "A", "Signal" where
// the table names none.
//
// A condition, as the report heads its section and sums it up:
//   ConditionTitle → "25 °C", "25 °C, c = 0,002 mol/L"
//   ConditionSummary → "k = (93,1 ± 1,2)·1e-3 1/s, 95-%-Intervall (90,7 bis 95,5)·1e-3, aus 3 Kurven"
//
// The hand-over: the conditions' k with their u(k) (or the pseudo-first-order
// k₂, as the two-step Eyring fits take them) as the text of a measurement file
// (analysis/MeasurementText.h), tab-separated, its header naming T in °C, k in
// the fits' unit and u(k) (absolute, in k's unit), every number the shortest text that reads
// back to it:
//   "T in °C\tk in 1/s\tu(k)\n25\t0,0931\t0,0012\n…"
// Without such a condition it throws analysis::InputError(0, 0,
//   "Keine Bedingung hat ein k mit Fehler: nichts für die Eyring-Tabelle").
#pragma once

#include <traces/TraceAnalysis.h>
#include <traces/TraceTable.h>

#include <string>
#include <vector>

namespace traces {

inline constexpr int TraceListColumns = 7;

std::vector<std::string> TraceListTitles(const TraceAnalysis& analysis);
std::vector<std::string> TraceListRow(const TraceAnalysis& analysis, std::size_t trace, char separator);

// The "Hinweise" of one trace; empty where there is nothing to say.
std::string TraceFlags(const TraceAnalysis& analysis, std::size_t trace, char separator);

// The unit of the traces' k: that of the first fitted, "1/s" where none is.
std::string TraceRateUnit(const TraceAnalysis& analysis);

std::string SignalTitle(const TraceTable& table);

std::string ConditionTitle(const Condition& condition, char separator);
std::string ConditionSummary(const TraceAnalysis& analysis, const Condition& condition, char separator);

std::string EyringTableText(const TraceAnalysis& analysis, char decimalSeparator);

}  // namespace traces
