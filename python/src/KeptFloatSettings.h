// The interpreter's floating-point settings, kept across a computation of the
// core. After a fault the core resets the processor's units to the program's
// settings (on x86: the x87 control word and the SSE unit's); Python's and
// numpy's own arithmetic must go on with the settings they had.
#pragma once

#include <numtext/FloatEnvironment.h>

namespace pyardelvik {

#if defined(__x86_64__) || defined(__i386__)
using KeptFloatSettings = numtext::MaskedFloatScope;
#else
// Elsewhere the core's arithmetic touches no processor state.
struct KeptFloatSettings {};
#endif

}  // namespace pyardelvik
