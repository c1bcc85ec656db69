// The interpreter's floating-point settings, kept across a computation of the
// core, which runs under the program's own (on x86 the x87's control word
// decides the precision and rounding of + − × ÷), as after a fault; Python's
// and numpy's own arithmetic must go on with the settings they had.
#pragma once

#include <numtext/FloatEnvironment.h>

#include <cfenv>

namespace pyardelvik {

class KeptFloatSettings {
public:
    KeptFloatSettings() noexcept {
        std::fegetenv(&settings_);
        numtext::ResetFloatUnit();
    }
    ~KeptFloatSettings() { std::fesetenv(&settings_); }
    KeptFloatSettings(const KeptFloatSettings&) = delete;
    KeptFloatSettings& operator=(const KeptFloatSettings&) = delete;

private:
    std::fenv_t settings_;
};

}  // namespace pyardelvik
