// Writes the initializer of the quick path's tables as numtext carries them
// (numtext/ExtendedQuickTablesData.inc), from their values in multiple precision:
//   print_quick_tables > numtext/ExtendedQuickTablesData.inc
#include "QuickTablesInPrecision.h"

#include <cinttypes>
#include <cstdio>
#include <span>

namespace {

// Q(high, low): unsigned; S(high, low): signed, in two's complement.
void Print(const char* kind, unsigned __int128 value, const char* after) {
    std::printf("%s(0x%016" PRIx64 ", 0x%016" PRIx64 ")%s", kind, static_cast<std::uint64_t>(value >> 64),
                static_cast<std::uint64_t>(value), after);
}

void PrintArray(std::span<const __int128> values, const char* what) {
    std::printf("    {  // %s\n", what);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::printf("%s", i % 2 == 0 ? "        " : " ");
        Print("S", static_cast<unsigned __int128>(values[i]), i + 1 == values.size() ? "\n" : i % 2 == 1 ? ",\n" : ",");
    }
    std::printf("    },\n");
}

}  // namespace

int main() {
    const numtext::detail::QuickTables t = QuickTablesInPrecision();
    std::printf("// The quick path's tables in fixed point, as print_quick_tables writes them\n"
                "// (tests/core/PrintQuickTables.cpp) from their values in multiple precision;\n"
                "// QuickTablesTest checks them against those on every target. Q(high, low)\n"
                "// is an unsigned 128-bit value, S(high, low) a signed one in two's complement.\n");
    PrintArray(t.lnMinusLnDivisor, "-ln c, Q126");
    PrintArray(t.lnSeries, "1/(i + 1), Q126");
    PrintArray(t.expSeries, "1/(i + 1)!, Q126");
    PrintArray(t.twoToJOver128, "2^(j/128), j = -64..64, Q126");
    std::printf("    ");
    Print("Q", t.ln2Q128, ",  // ln 2, unsigned Q128\n");
    std::printf("    ");
    Print("Q", t.ln2Ratio, "  // ln2 (the extended value) / ln 2, unsigned Q127\n");
    return 0;
}
