#include "PanelCases.h"

#include <calc/Panels.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using calc::Field;
using calc::FieldTexts;

namespace {

// A store that records every write, to check a failing compute writes nothing.
class RecordingFields final : public calc::FieldStore {
public:
    std::string Text(Field f) const override { return texts.Text(f); }
    void SetText(Field f, std::string_view t) override {
        writes.push_back(f);
        texts.SetText(f, t);
    }
    FieldTexts texts;
    std::vector<Field> writes;
};

class PanelsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
#ifdef __EMSCRIPTEN__
        numtext::SetDecimalSeparator(',');  // no locale data there: every locale has '.'
#else
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        numtext::ReadDecimalSeparator();
#endif
    }
    static void TearDownTestSuite() {
        unsetenv("LC_ALL");
        numtext::ReadDecimalSeparator();
    }
    void SetUp() override { ASSERT_EQ(numtext::DecimalSeparator(), ',') << "de_DE.UTF-8 missing?"; }
};

std::vector<Field> InputsOf(const calc::Panel& panel) {
    std::vector<Field> inputs;
    for (const calc::PanelField& input : panel.inputs) inputs.push_back(input.field);
    return inputs;
}

// The result text, or the fault's class name and message.
std::string Compute(int panel, const std::vector<std::string>& inputs, RecordingFields& fields) {
    const calc::Panel& p = calc::Panels[panel - 1];
    for (std::size_t i = 0; i < inputs.size(); ++i) fields.texts.SetText(p.inputs[i].field, inputs[i]);
    try {
        p.compute.run(fields);
        return fields.Text(p.result.field);
    } catch (const numtext::Exception& e) {
        return std::string(e.ClassName()) + ": " + e.Message();
    }
}

TEST_F(PanelsTest, ComputeTable) {
    for (const PanelCase& c : PanelCases()) {
        RecordingFields fields;
        EXPECT_EQ(Compute(c.panel, c.inputs, fields), c.result) << "panel " << c.panel;
        const calc::Panel& p = calc::Panels[c.panel - 1];
        EXPECT_EQ(fields.writes, c.Fails() ? std::vector<Field>{} : std::vector<Field>{p.result.field})
            << "a compute writes only its result field, and only on success";
    }
}

TEST_F(PanelsTest, AFailingComputeKeepsTheEarlierResult) {
    RecordingFields fields;
    ASSERT_EQ(Compute(1, {"80", "-50", "25"}, fields), "1,466E-04");
    EXPECT_EQ(Compute(1, {"abc", "-50", "25"}, fields).substr(0, 13), "EConvertError");
    EXPECT_EQ(fields.Text(Field::Edit4), "1,466E-04");
    EXPECT_EQ(fields.Text(Field::Edit1), "abc");
    EXPECT_EQ(Compute(1, {"80", "-50", "25"}, fields), "1,466E-04") << "same inputs, same text";
}

// "x1" … "x9". Appended, not "x" + std::string: GCC 12 warns falsely of overlapping copies there (its bug 105329).
std::string Marked(int field) { return std::string("x").append(std::to_string(field)); }

TEST_F(PanelsTest, ResetEmptiesItsOwnPanelInReadingOrderThenTheResult) {
    for (const calc::Panel& p : calc::Panels) {
        RecordingFields fields;
        for (int f = 1; f <= calc::FieldCount; ++f) fields.texts.SetText(Field(f), Marked(f));
        p.reset.run(fields);
        std::vector<Field> expectedWrites = InputsOf(p);
        expectedWrites.push_back(p.result.field);
        EXPECT_EQ(fields.writes, expectedWrites);
        for (int f = 1; f <= calc::FieldCount; ++f) {
            const bool own = std::find(expectedWrites.begin(), expectedWrites.end(), Field(f)) !=
                             expectedWrites.end();
            EXPECT_EQ(fields.Text(Field(f)), own ? "" : Marked(f)) << "Edit" << f;
        }
    }
}

TEST_F(PanelsTest, ComputeTouchesNoOtherPanel) {
    RecordingFields fields;
    Compute(2, {"1,466E-4", "25", "-50", "35"}, fields);
    EXPECT_EQ(fields.writes, std::vector<Field>{Field::Edit9});
    EXPECT_EQ(fields.Text(Field::Edit4), "");
    EXPECT_EQ(fields.Text(Field::Edit14), "");
}

// What the operations and every reader of the table rely on: the panels share
// no field, together they hold all of them, and an input key names one input.
TEST(PanelTable, EveryFieldBelongsToOnePanelAndEveryKeyToOneInput) {
    std::vector<Field> all;
    for (const calc::Panel& panel : calc::Panels) {
        for (const calc::PanelField& input : panel.inputs) {
            EXPECT_EQ(calc::InputNamed(panel, input.key), &input) << input.key;
            EXPECT_NE(input.key, panel.result.key);
            all.push_back(input.field);
        }
        all.push_back(panel.result.field);
        EXPECT_EQ(calc::InputNamed(panel, "x"), nullptr);
    }
    std::sort(all.begin(), all.end());
    std::vector<Field> expected;
    for (int f = 1; f <= calc::FieldCount; ++f) expected.push_back(Field(f));
    EXPECT_EQ(all, expected);
    EXPECT_EQ(calc::FieldName(Field::Edit14), "Edit14");
}

}  // namespace
