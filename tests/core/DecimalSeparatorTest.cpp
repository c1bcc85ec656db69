// The decimal separator from real locales; the project's setup generates them.
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string>

namespace {

class DecimalSeparatorTest : public testing::Test {
protected:
    void SetUp() override {
#ifdef __EMSCRIPTEN__
        GTEST_SKIP() << "WebAssembly's C library has no locale data: every locale has the separator '.'";
#endif
    }
    void TearDown() override {
        Restore("LC_ALL", savedAll_);
        Restore("LC_NUMERIC", savedNumeric_);
        numtext::ReadDecimalSeparator();
    }

    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    static std::optional<std::string> Saved(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }

    std::optional<std::string> savedAll_ = Saved("LC_ALL");
    std::optional<std::string> savedNumeric_ = Saved("LC_NUMERIC");
};

TEST_F(DecimalSeparatorTest, TheTwoByteSeparatorLocaleIsReallyThere) {
    // Otherwise its row below would pass like the missing locale's.
    const locale_t pashto = newlocale(LC_NUMERIC_MASK, "ps_AF.UTF-8", static_cast<locale_t>(0));
    ASSERT_TRUE(pashto) << "ps_AF.UTF-8 is not generated";
    EXPECT_EQ(std::string(nl_langinfo_l(RADIXCHAR, pashto)), "\xD9\xAB");  // U+066B
    freelocale(pashto);
}

TEST_F(DecimalSeparatorTest, FromTheEnvironmentsNumericLocale) {
    const struct {
        const char* locale;
        char separator;
        const char* why;
    } cases[] = {
        {"de_DE.UTF-8", ',', "German"},
        {"en_US.UTF-8", '.', "US English"},
        {"C", '.', "the C locale"},
        {"ps_AF.UTF-8", '.', "a separator of two bytes (U+066B) gives '.'"},
        {"xx_NOWHERE.UTF-8", '.', "a locale that does not exist"},
    };
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        numtext::ReadDecimalSeparator();
        EXPECT_EQ(numtext::DecimalSeparator(), c.separator) << c.locale << ": " << c.why;
    }
}

TEST_F(DecimalSeparatorTest, ReadAfreshAtEachCallAndUsedByBothConversions) {
    unsetenv("LC_ALL");
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    numtext::ReadDecimalSeparator();
    ASSERT_EQ(numtext::DecimalSeparator(), ',') << "is the de_DE.UTF-8 locale generated?";
    EXPECT_TRUE(numtext::ParseNumber("1,5") == 1.5);
    EXPECT_EQ(numtext::FormatExponent(1.5, 4, 2), "1,500E+00");

    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    numtext::ReadDecimalSeparator();
    EXPECT_EQ(numtext::DecimalSeparator(), '.');
    EXPECT_TRUE(numtext::ParseNumber("1.5") == 1.5);
    EXPECT_EQ(numtext::FormatExponent(1.5, 4, 2), "1.500E+00");
}

}  // namespace
