// ardelvik-cli batch [FILE|-] --panel N: one panel's compute for every row of a
// file, streaming, in flat memory however long the input, computed on every
// core (--threads N) with the same output for any number of threads.
//
// A row holds the panel's input texts in reading order (cells as
// analysis/MeasurementText.h says); its output row is the same texts plus the result, or the failure's
// message as the window's box shows it, in a last column. Rows keep their order,
// an empty line stays an empty line, and a bad row costs only that row. The exit
// code is 1 when any row failed.
//
//   batch --panel 1, under de_DE:  "80;-50;25"  → "80\t-50\t25\t1,466E-04"
//                                  "abc;-50;25" → "abc\t-50\t25\t'abc' ist kein gültiger Gleitkommawert."
//                                  "80;-50"     → "80\t-50\t3 Spalten erwartet (dH dS T) statt 2."
#pragma once

#include "Command.h"

#include <string>

namespace cli {

class BatchCommand final : public Command {
public:
    explicit BatchCommand(CLI::App& program);
    int Run() override;

private:
    std::string path_ = "-";
    int panel_ = 0;
    bool csv_ = false;
    unsigned threads_ = 1;
};

}  // namespace cli
