// Built on x86 only.
#include <numtext/FloatEnvironment.h>

#include "X87Unit.h"

namespace numtext {
namespace {

// The program's control word with its fault conditions masked too: no x87
// instruction may trap, since faults are found by flag tests (FloatEnvironment.h).
constexpr std::uint16_t HardwareControlWord = FloatControlWord | FaultFlags;
constexpr std::uint32_t SseDefault = 0x1F80;  // all masked, round to nearest, flags clear
constexpr std::uint32_t SseFlags = 0x3F;
constexpr std::uint16_t RoundingControl = 0x0C00;

void LoadControlWord(std::uint16_t word) noexcept { asm volatile("fldcw %0" : : "m"(word)); }

std::uint32_t ReadMxcsr() noexcept {
    std::uint32_t value;
    asm volatile("stmxcsr %0" : "=m"(value));
    return value;
}

void LoadMxcsr(std::uint32_t value) noexcept { asm volatile("ldmxcsr %0" : : "m"(value)); }

}  // namespace

void ResetX87Unit() noexcept {
    asm volatile("fninit");
    LoadControlWord(HardwareControlWord);
    LoadMxcsr(SseDefault);
}

std::uint16_t CurrentControlWord() noexcept {
    constexpr std::uint16_t reserved = 0xE0C0;
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word & ~reserved;
}

// Loads on entry and flag clears only where needed: reading the x87 status costs
// little, while clearing a set x87 flag costs as much as a whole short
// conversion on some processors.
MaskedFloatScope::MaskedFloatScope() noexcept
    : controlWord_(CurrentControlWord()), mxcsr_(ReadMxcsr()) {
    constexpr std::uint16_t precisionAndRounding = 0x0F00;
    const std::uint16_t masked =
        (controlWord_ & ~(precisionAndRounding | AllConditions)) | 0x0300 | AllConditions;
    if (masked != controlWord_) LoadControlWord(masked);
    if ((mxcsr_ & ~SseFlags) != SseDefault) LoadMxcsr(SseDefault | (mxcsr_ & SseFlags));
}

// Loads only what differs from the caller's: loading a setting costs more than
// reading it, and most callers already run as the scope does.
MaskedFloatScope::~MaskedFloatScope() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status));
    if (status & AllConditions) asm volatile("fnclex");
    if (CurrentControlWord() != controlWord_) LoadControlWord(controlWord_);
    if (ReadMxcsr() != (mxcsr_ & ~SseFlags)) LoadMxcsr(mxcsr_ & ~SseFlags);
}

NearestRoundingScope::NearestRoundingScope() noexcept : controlWord_(CurrentControlWord()) {
    if (controlWord_ & RoundingControl) LoadControlWord(controlWord_ & ~RoundingControl);
}

NearestRoundingScope::~NearestRoundingScope() {
    if (controlWord_ & RoundingControl) LoadControlWord(controlWord_);
}

}  // namespace numtext
