#include <analysis/OutputNames.h>

#include <numtext/QuotedText.h>

#include <algorithm>
#include <cctype>

namespace analysis {
namespace {

bool EndsWithCaseless(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<PlotFormat> PlotFormatOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    // ".png" alone is a hidden file's name, not an extension.
    if (name.size() > 4 && EndsWithCaseless(name, ".png")) return PlotFormat::Png;
    if (name.size() > 4 && EndsWithCaseless(name, ".svg")) return PlotFormat::Svg;
    return std::nullopt;
}

std::string UnknownPlotFormat(std::string_view path) {
    return "Unbekanntes Bildformat " + numtext::Quoted(FileNameOf(path), numtext::Quoting::Path) + ": erwartet wird .png oder .svg";
}

bool HasReportEnding(std::string_view path) { return EndsWithCaseless(path, ".pdf"); }

std::string WithReportEnding(std::string path) { return HasReportEnding(path) ? path : path + ".pdf"; }

std::string ReportEndingMissing(std::string_view option, std::string_view path) {
    return std::string(option) + ": " + numtext::Quoted(path, numtext::Quoting::Path) + " endet nicht auf .pdf; der Bericht ist ein PDF";
}

}  // namespace analysis
