// The failure of an analysis input: a bad cell, a bad row, a bad range, or data
// that admit no fit. Its message is German and complete, ready to be shown:
//
//   InputError(3, 2, "'abc' ist kein gültiger Gleitkommawert")
//     .Message() == "Zeile 3, Spalte 2: 'abc' ist kein gültiger Gleitkommawert"
//   InputError(3, 0, "…").Message()  == "Zeile 3: …"        (a whole row)
//   InputError(0, 0, "…").Message()  == "…"                 (the whole input)
//
// Lines and columns count from 1; 0 means "not tied to one". Detail() is the
// message without the place, for a caller that shows the place itself (a table
// cell, say).
#pragma once

#include <numtext/Faults.h>

#include <string>

namespace analysis {

class InputError : public numtext::Exception {
public:
    InputError(int line, int column, std::string detail);

    int Line() const noexcept { return line_; }
    int Column() const noexcept { return column_; }
    const std::string& Detail() const noexcept { return detail_; }
    const char* ClassName() const noexcept override { return "InputError"; }

private:
    int line_;
    int column_;
    std::string detail_;
};

}  // namespace analysis
