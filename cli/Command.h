// One command of the program: its subcommand on the program's parser, and what
// it runs once the whole command line has been parsed.
#pragma once

#include "GermanTexts.h"

#include <CLI/CLI.hpp>

namespace cli {

class Command {
public:
    virtual ~Command() = default;
    Command(const Command&) = delete;  // the parser holds the options' addresses
    Command& operator=(const Command&) = delete;

    bool Chosen() const { return parser_->parsed(); }

    // Whether it needs the chart library, and so Qt (see Program.h).
    virtual bool NeedsCharts() const { return false; }

    // The exit code: 0, or 1 when a computation failed and its message went into
    // the output. Throws UsageError, and numtext::Exception for a failure that
    // ends the whole command.
    virtual int Run() = 0;

protected:
    explicit Command(CLI::App* parser) : parser_(parser) { UseGermanHelpFlag(*parser_); }
    CLI::App* parser_;
};

}  // namespace cli
