// The quick path's tables as the library carries them, against their values
// computed in multiple precision from their definitions, on every target.
#include "QuickTablesInPrecision.h"

#include <gtest/gtest.h>


namespace {

template <class Value, std::size_t N>
void ExpectSame(const Value (&carried)[N], const Value (&computed)[N], const char* what) {
    for (std::size_t i = 0; i < N; ++i) EXPECT_TRUE(carried[i] == computed[i]) << what << "[" << i << "]";
}

TEST(QuickTables, AreTheirValuesInMultiplePrecision) {
    const numtext::detail::QuickTables& carried = numtext::detail::Tables();
    const numtext::detail::QuickTables computed = QuickTablesInPrecision();
    SCOPED_TRACE("print_quick_tables > numtext/ExtendedQuickTablesData.inc writes them anew");
    ExpectSame(carried.lnMinusLnDivisor, computed.lnMinusLnDivisor, "lnMinusLnDivisor");
    ExpectSame(carried.lnSeries, computed.lnSeries, "lnSeries");
    ExpectSame(carried.expSeries, computed.expSeries, "expSeries");
    ExpectSame(carried.twoToJOver128, computed.twoToJOver128, "twoToJOver128");
    EXPECT_TRUE(carried.ln2Q128 == computed.ln2Q128);
    EXPECT_TRUE(carried.ln2Ratio == computed.ln2Ratio);
}

}  // namespace
