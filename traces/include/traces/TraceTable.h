// Tables of traces as spreadsheets and instruments export them, read by the
// measurement reader's rules (analysis/MeasurementText.h): UTF-8 with or
// without its byte-order mark or UTF-16 with it, lines ending in "\n" or
// "\r\n", each line split at its own cell separator (a tab or ";", and "," only
// where "." is the decimal separator), cells quoted as RFC 4180 writes them
// unquoted ("25 °C, 2 mM" in quotes is one cell), empty cells at a line's end
// none. Column names match as the measurement reader's do (HeaderNameMatches,
// HeaderUnit), and every number and temperature is read as it reads them
// (analysis/FitInput.h). The first line that is not blank is the header and must
// name the columns. Two shapes:
//
// long: one row a point, columns in any order, each named and optionally with
// its unit ("t in ms", "t/s", "Zeit (min)", "T [K]"):
//   time           "t", "Zeit", "time"                     unit s, ms, µs (us), min, h
//   signal         "Signal", "A", "Absorbanz", "E", "Extinktion", "F",
//                  "Fluoreszenz", "y", "c" (c alone: a concentration measured)   any unit
//   temperature    "T", "Temperatur"                        °C or K (Units.h), °C unnamed
//   trace          "Kurve", "Lauf", "Name", "Replikat"      its cells name the traces
//   concentration  "[S]", "c(SCN-)", "Konzentration"        of the reagent in excess:
//                  mol/L (M), mmol/L (mM), µmol/L (µM), nmol/L (nM); mol/L unnamed
// A trace is a run of rows with one name, T and concentration and rising t: a
// change of any, or a t below the one before, begins the next.
//   "t in ms;A;T in °C\n0;0,50;25\n10;0,41;25\n…"
//
// wide: a time column and one column per trace, headed by its T and, where
// given, its concentration: "25 °C", "T = 298,15 K", "25 °C, 2 mM" (the comma
// only where it is not a cell separator); empty cells are points missing.
//   "t/s;25 °C;35 °C\n0;0,50;0,50\n1;0,41;0,33\n…"
//
// A time column without a unit is in `timeUnit` when the caller names one and
// otherwise in s, which the table's notes then say. Numbers follow the entry
// grammar (numtext/NumberText.h) with the decimal separator given, or the one
// the cells plainly use (DecimalSeparatorOf), which the notes then say.
//
// Failures throw analysis::InputError naming line and column (from 1) and
// quoting the cell; ReadTraceFiles names the file too (FileError):
//   "Zeit;Signal"            → (1, 0) "Die Kopfzeile nennt keine Temperatur: …"
//   "t in Tage;A;T"          → (1, 1) "'t in Tage': die Zeiteinheit 'Tage' kennt das Programm nicht; bekannt: s, ms, µs, min, h"
//   "t;A;T\n0;x;25"          → (2, 2) "'x' ist kein gültiger Gleitkommawert"
//   "t;A;T/K\n0;1;0"         → (2, 3) "'0' ist keine gültige Temperatur: T muss über 0 K liegen"
//   "t;A;T;Notiz"            → (1, 4) "'Notiz' ist keine bekannte Spalte; bekannt: t, Signal, T, Kurve, [S], oder je Kurve '25 °C'"
#pragma once

#include <traces/TraceFit.h>

#include <analysis/InputError.h>
#include <analysis/Units.h>

#include <numtext/Faults.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace traces {

// The factor to seconds of "s", "ms", "µs", "us", "min", "h"; empty for any other.
std::optional<double> TimeUnitFactor(std::string_view unit) noexcept;
inline constexpr std::string_view KnownTimeUnits = "s, ms, µs, min, h";

struct TraceReadOptions {
    char decimalSeparator = '.';
    std::optional<std::string> timeUnit = {};  // for a time column whose header names none
};

struct TraceTable {
    std::vector<Trace> traces;          // t in s, T in °C, concentrations in mol/L
    bool wide = false;
    char decimalSeparator = '.';        // the one read with
    std::string timeUnit;               // as read, "ms"
    std::string signalName;             // "Absorbanz", or the wide table's "Signal"
    std::string signalUnit;             // as named, may be empty
    std::vector<std::string> notes;     // what was taken without being named
};

TraceTable ReadTraceTable(std::string_view bytes, const TraceReadOptions& options = {});

// A failure in one of several files: "<file>: Zeile 3, Spalte 2: …".
class FileError : public numtext::Exception {
public:
    FileError(std::string file, const analysis::InputError& error);
    const std::string& File() const noexcept { return file_; }
    const char* ClassName() const noexcept override { return "FileError"; }

private:
    std::string file_;
};

struct TraceFile {
    std::string name;   // the file's name as the user gave it
    std::string bytes;
};

// Every file's traces in order; a file of one trace names it by the file's name
// (without folder), and of several files each trace's name begins with it. Throws FileError for the first file that cannot be read.
TraceTable ReadTraceFiles(const std::vector<TraceFile>& files, const TraceReadOptions& options = {});

}  // namespace traces
