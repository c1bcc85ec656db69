#include "GermanTexts.h"

#include <regex>

namespace cli {

void UseGermanTexts(CLI::App& program) {
    program.option_defaults()->group("Optionen");
    UseGermanHelpFlag(program);
    program.group("Befehle");
    auto& formatter = *program.get_formatter();
    formatter.label("Usage", "Aufruf");
    formatter.label("OPTIONS", "OPTIONEN");
    formatter.label("SUBCOMMAND", "BEFEHL");
    formatter.label("SUBCOMMANDS", "BEFEHLE");
    formatter.label("Positionals", "Argumente");
    formatter.label("REQUIRED", "(Pflicht)");  // ASCII: the columns count bytes
    formatter.label("Excludes", "Nicht mit");
    formatter.label("Needs", "Nur mit");
    formatter.column_width(34);
}

void UseGermanHelpFlag(CLI::App& command) {
    command.set_help_flag("-h,--help", "Diese Hilfe zeigen und beenden");
}

std::string GermanParseError(const CLI::ParseError& error) {
    static const std::pair<std::regex, const char*> translations[] = {
        {std::regex("A subcommand is required"), "Befehl fehlt oder ist unbekannt"},
        {std::regex("(.*) is required"), "$1 fehlt"},
        {std::regex("(.*): [0-9]+ required .* missing"), "$1 braucht einen Wert"},
        {std::regex("(.*): At Most [0-9]+ required but received [0-9]+"), "$1 ist mehrfach angegeben"},
        {std::regex("(.*) excludes (.*)"), "$1 geht nicht mit $2"},
        {std::regex("(.*) requires (.*)"), "$1 geht nur mit $2"},
        {std::regex("Could not convert: (.*) = (.*)"), "$1: '$2' ist kein gültiger Wert"},
    };
    const std::string message = error.what();
    for (const auto& [english, german] : translations)
        if (std::regex_match(message, english)) return std::regex_replace(message, english, german);
    return message;
}

}  // namespace cli
