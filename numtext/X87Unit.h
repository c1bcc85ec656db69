// The x86 processor's own floating-point units: the x87 computes the extended
// + − × ÷ (Extended.h), and other code running in the process may use both.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
namespace numtext {

// Empties the x87 register stack, clears its flags and loads the program's
// control word with every condition masked; clears the SSE flags and sets SSE
// to round to nearest with every condition masked.
void ResetX87Unit() noexcept;

}  // namespace numtext
#endif
