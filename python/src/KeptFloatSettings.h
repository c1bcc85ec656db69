// The interpreter's floating-point settings, kept across a computation of the
// core. After a fault the core resets the processor's units to the program's
// settings (on x86: the x87 control word and the SSE unit's); Python's and
// numpy's own arithmetic must go on with the settings they had.
#pragma once

#include <cfenv>

namespace pyardelvik {

class KeptFloatSettings {
public:
    KeptFloatSettings() noexcept { std::fegetenv(&settings_); }
    ~KeptFloatSettings() { std::fesetenv(&settings_); }
    KeptFloatSettings(const KeptFloatSettings&) = delete;
    KeptFloatSettings& operator=(const KeptFloatSettings&) = delete;

private:
    std::fenv_t settings_;
};

}  // namespace pyardelvik
