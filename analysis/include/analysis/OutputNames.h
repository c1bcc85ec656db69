// The names the program's files must have, one rule for the window, the
// command line and the site alike: the report is a PDF and its name says so,
// the plot is PNG or SVG by its name's extension (any case).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace analysis {

enum class PlotFormat { Png, Svg };

// The format `path`'s extension names: "a/plot.PNG" → Png, "plot.svg" → Svg,
// "plot.jpg", "plot" → none.
std::optional<PlotFormat> PlotFormatOf(std::string_view path);

// The refusal of a name PlotFormatOf knows no format of, naming the file:
//   "Unbekanntes Bildformat „plot.jpg“: erwartet wird .png oder .svg"
std::string UnknownPlotFormat(std::string_view path);

// Whether `path` ends in ".pdf" (any case).
bool HasReportEnding(std::string_view path);

// `path` with ".pdf" added where it does not end so, as the window saves a name
// typed without it: "bericht" → "bericht.pdf", "bericht.txt" → "bericht.txt.pdf",
// "B.PDF" → "B.PDF".
std::string WithReportEnding(std::string path);

// The command line's refusal of a report's name without the ending, naming the
// option: "--report: „daten.csv“ endet nicht auf .pdf; der Bericht ist ein PDF".
std::string ReportEndingMissing(std::string_view option, std::string_view path);

}  // namespace analysis
