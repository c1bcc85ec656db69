// CLI11's own texts in German: the headings of the help, the help flag, and the
// parser's error messages.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace cli {

// Sets the German headings and help flag on the program's parser. Call it before
// adding subcommands: they inherit both.
void UseGermanTexts(CLI::App& program);

// A subcommand inherits the help flag before it inherits the option group, so
// it needs the flag once more to show it under "Optionen".
void UseGermanHelpFlag(CLI::App& command);

// The parser's error in German, naming the options it is about:
//   "--panel is required"                          → "--panel fehlt"
//   "--dH: 1 required TEXT missing"                → "--dH braucht einen Wert"
//   "--dH: At Most 1 required but received 2"      → "--dH ist mehrfach angegeben"
// A message of ours (a check's German text) is passed on as it is.
std::string GermanParseError(const CLI::ParseError& error);

}  // namespace cli
