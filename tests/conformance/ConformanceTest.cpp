// The document's runner of the conformance corpus: each case's answer as the
// document gives it now equals the one written down.
#include "Corpus.h"
#include "DocumentAnswer.h"

#include <gtest/gtest.h>

namespace {

TEST(Conformance, TheDocumentReadsEveryCaseAsWrittenDown) {
    const std::vector<conformance::Case> cases = conformance::CasesIn(ARDELVIK_CONFORMANCE_CASES);
    ASSERT_FALSE(cases.empty()) << "no cases in " << ARDELVIK_CONFORMANCE_CASES;
    for (const conformance::Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(std::filesystem::exists(c.answer))
            << "no answer; write_conformance_answers " << ARDELVIK_CONFORMANCE_CASES << " writes it";
        EXPECT_EQ(conformance::DocumentAnswer(conformance::FileBytes(c.input), conformance::ReadChoices(conformance::FileBytes(c.choices))), conformance::FileBytes(c.answer))
            << "if the change is right: write_conformance_answers " << ARDELVIK_CONFORMANCE_CASES;
    }
}

}  // namespace
