#include <numtext/FloatEnvironment.h>
#include <numtext/Faults.h>

#include "X87Unit.h"

namespace numtext {

void ResetFloatUnit() noexcept {
    ClearFloatFlags();
#if defined(__x86_64__) || defined(__i386__)
    ResetX87Unit();
#endif
}

void RaiseFloatFault(std::uint16_t flags) {
    ResetFloatUnit();
    if (flags & InvalidFlag) throw EInvalidOp();
    if (flags & ZeroDivideFlag) throw EZeroDivide();
    throw EOverflow();
}

}  // namespace numtext
