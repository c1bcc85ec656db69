// A command line that asks for something the program cannot do. Reported like
// the parser's own errors, on standard error with exit code 2.
#pragma once

#include <stdexcept>

namespace cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace cli
