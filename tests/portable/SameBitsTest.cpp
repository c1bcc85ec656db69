// The same bits on every target: x86-64, arm64 and WebAssembly each run this and
// must print, and match, the same hashes. Everything here is portable by
// construction: the generator is splitmix64 (std:: distributions differ between
// standard libraries), the texts are built from integers, and the hash is
// FNV-1a over the bytes of each result.
//
// Where a hash differs, the target computes some result differently; run the
// test with --gtest_also_run_disabled_tests on two targets and compare the
// printed trace of the first few cases to find it.
#include <analysis/Fit.h>
#include <calc/Panels.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= result < bound
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }
    // low <= result <= high
    long long Between(long long low, long long high) {
        return low + static_cast<long long>(Below(static_cast<std::uint64_t>(high - low + 1)));
    }

private:
    std::uint64_t state_;
};

class Fnv1a {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
    }
    void Add(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) {  // byte order fixed, whatever the target's
            const auto byte = static_cast<unsigned char>(bits >> (8 * i));
            Add(&byte, 1);
        }
    }
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        Add("\n", 1);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::string Hex(std::uint64_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(value));
    return text;
}

// A field text like a user's: a sign at times, up to `wholeDigits` digits
// before the separator and up to six after it, and an exponent from `lowPower`
// to `highPower` where they differ, else now and then one from -1 to 1.
std::string EntryText(SplitMix64& random, int wholeDigits, int lowPower, int highPower) {
    std::string text;
    if (random.Below(4) == 0) text += '-';
    const int whole = static_cast<int>(random.Between(1, wholeDigits));
    const int fraction = static_cast<int>(random.Between(0, 6));
    for (int i = 0; i < whole + fraction; ++i) {
        if (i == whole) text += ',';
        text += static_cast<char>('0' + random.Below(10));
    }
    if (lowPower != highPower) text += 'E' + std::to_string(random.Between(lowPower, highPower));
    else if (random.Below(8) == 0) text += 'E' + std::to_string(random.Between(-1, 1));
    return text;
}

// The field texts of one compute of `panel`, in reading order.
std::vector<std::string> PanelTexts(SplitMix64& random, const calc::Panel& panel) {
    std::vector<std::string> texts;
    for (const calc::PanelField& input : panel.inputs) {
        switch (input.quantity) {
            case calc::Quantity::ActivationEnthalpy: texts.push_back(EntryText(random, 3, 0, 0)); break;
            case calc::Quantity::ActivationEntropy: texts.push_back(EntryText(random, 3, 0, 0)); break;
            case calc::Quantity::Temperature: texts.push_back(EntryText(random, 3, 0, 0)); break;
            case calc::Quantity::RateConstant: texts.push_back(EntryText(random, 1, -20, 15)); break;
        }
    }
    return texts;
}

// A million computes of mixed panels: each field's Number, then k or the
// failure's message, then the result text, all into one hash.
std::uint64_t PanelsHash(int computes, bool trace) {
    SplitMix64 random(20261217);
    Fnv1a hash;
    for (int i = 0; i < computes; ++i) {
        const calc::Panel& panel = calc::Panels[random.Below(calc::Panels.size())];
        const std::vector<std::string> texts = PanelTexts(random, panel);
        std::vector<numtext::Number> numbers;
        std::string outcome;
        try {
            for (const std::string& text : texts) {
                numbers.push_back(numtext::ParseAndRound(text, ','));
                hash.Add(numbers.back());
            }
            const numtext::Number k = panel.formula(numbers);
            hash.Add(k);
            outcome = numtext::FormatExponent(k, 4, 2, ',');
        } catch (const numtext::Exception& e) {
            outcome = e.Message();
        }
        hash.Add(outcome);
        if (trace && i < 20) {
            std::string line = std::string(panel.formulaName) + "(";
            for (const std::string& text : texts) line += text + "; ";
            std::printf("%s) = %s\n", line.c_str(), outcome.c_str());
        }
    }
    return hash.Value();
}

// The measurements of the published data set (see tests/analysis/PublishedFitTest.cpp),
// fitted by every method.
std::uint64_t FitsHash() {
    const std::vector<analysis::Point> dithionate = {
        {50.0, 9.54e-7}, {55.0, 1.91e-6}, {60.0, 3.76e-6}, {65.0, 7.33e-6}, {70.0, 1.38e-5},
        {75.0, 2.56e-5}, {80.0, 4.71e-5}, {85.0, 8.43e-5}, {90.0, 1.47e-4},
    };
    Fnv1a hash;
    for (const analysis::MethodFit& each : analysis::FitEach(dithionate, analysis::ComparedMethods)) {
        const analysis::FitResult& fit = each.result.value();
        for (const analysis::Estimate& e : fit.parameters) {
            hash.Add(e.value);
            if (e.se) hash.Add(*e.se);
        }
        hash.Add(fit.r2);
        for (double r : fit.residuals) hash.Add(r);
    }
    return hash.Value();
}

TEST(SameBitsEverywhere, AMillionPanelComputes) {
    const std::uint64_t hash = PanelsHash(1000000, false);
    std::printf("panels hash %s\n", Hex(hash).c_str());
    EXPECT_EQ(Hex(hash), "9B00934AA81B5241");
}

TEST(SameBitsEverywhere, TheFitsOfThePublishedDataSet) {
    const std::uint64_t hash = FitsHash();
    std::printf("fits hash %s\n", Hex(hash).c_str());
    EXPECT_EQ(Hex(hash), "F1C6C5F5C5798BB0");
}

// Not a check: the first computes with their results, to compare two targets'
// output line by line where the hashes differ.
TEST(SameBitsEverywhere, DISABLED_Trace) { PanelsHash(20, true); }

}  // namespace
