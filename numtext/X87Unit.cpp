// Built on x86 only.
#include <numtext/FloatEnvironment.h>

#include "X87Unit.h"

namespace numtext {
namespace {

// The program's control word with its fault conditions masked too: no x87
// instruction may trap, since faults are found by flag tests (FloatEnvironment.h).
constexpr std::uint16_t HardwareControlWord = FloatControlWord | FaultFlags;
constexpr std::uint32_t SseDefault = 0x1F80;  // all masked, round to nearest, flags clear

void LoadControlWord(std::uint16_t word) noexcept { asm volatile("fldcw %0" : : "m"(word)); }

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

}  // namespace numtext
