// ardelvik-cli rate and table against the window's panel operations, and the
// command line's rules: both option forms, separators, usage errors, help.
#include "RunCli.h"

#include "PanelCases.h"

#include <calc/Panels.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class RateTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        numtext::ReadDecimalSeparator();
    }
    void SetUp() override { ASSERT_EQ(numtext::DecimalSeparator(), ',') << "de_DE.UTF-8 missing?"; }
};

// What the window's operation gives for these entries: the result text, or the
// box text of its failure.
struct WindowResult {
    std::string text;
    bool failed;
};

WindowResult InTheWindow(const calc::Panel& panel, const std::vector<std::string>& inputs) {
    calc::FieldTexts fields;
    for (std::size_t i = 0; i < inputs.size(); ++i) fields.SetText(panel.inputs[i].field, inputs[i]);
    try {
        panel.compute.run(fields);
        return {fields.Text(panel.result.field), false};
    } catch (const numtext::Exception& failure) {
        return {numtext::MessageWithPeriod(failure.Message()), true};
    }
}

TEST_F(RateTest, AgreesWithThePanelOperationOnEveryPanelCase) {
    for (const PanelCase& c : PanelCases()) {
        const calc::Panel& panel = calc::Panels[c.panel - 1];
        const WindowResult window = InTheWindow(panel, c.inputs);
        ASSERT_EQ(window.failed, c.Fails()) << c.result;
        std::vector<std::string> joined{"rate"}, separate{"rate"};  // --dS=-50 and --dS -50
        for (std::size_t i = 0; i < c.inputs.size(); ++i) {
            const std::string option = "--" + std::string(panel.inputs[i].key);
            joined.push_back(option + "=" + c.inputs[i]);
            separate.insert(separate.end(), {option, c.inputs[i]});
        }
        for (const auto& arguments : {joined, separate}) {
            const CliRun run = RunCli(arguments);
            SCOPED_TRACE(testing::PrintToString(arguments));
            EXPECT_EQ(run.exitCode, window.failed ? 1 : 0);
            EXPECT_EQ(run.out, window.failed ? "" : window.text + "\n");
            EXPECT_EQ(run.err, window.failed ? window.text + "\n" : "");
        }
    }
}

TEST_F(RateTest, ReadsAndWritesTheLocalesSeparatorOrTheOneGiven) {
    const struct {
        std::vector<std::string> arguments;
        std::string locale;
        std::string out;
        const char* why;
    } cases[] = {
        {{"rate", "--dH", "80,5", "--dS", "-50", "--T", "25"}, "de_DE.UTF-8", "1,198E-04\n", "comma locale"},
        {{"rate", "--dH", "80.5", "--dS", "-50", "--T", "25"}, "C", "1.198E-04\n", "point locale"},
        {{"--decimal-separator", ".", "rate", "--dH", "80.5", "--dS", "-50", "--T", "25"}, "de_DE.UTF-8",
         "1.198E-04\n", "given before the command"},
        {{"rate", "--dH", "80,5", "--dS", "-50", "--T", "25", "--decimal-separator", ","}, "C", "1,198E-04\n",
         "given after it"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments, "", c.locale);
        EXPECT_EQ(run.out, c.out) << c.why << "\n" << run.err;
    }
    const CliRun wrong = RunCli({"rate", "--dH", "80.5", "--dS", "-50", "--T", "25"});
    EXPECT_EQ(wrong.err, "'80.5' ist kein gültiger Gleitkommawert.\n") << "a '.' under a comma locale";
    EXPECT_EQ(wrong.exitCode, 1);
}

TEST_F(RateTest, UsageErrorsExitWith2AndSayWhatIsWrongInGerman) {
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{}, "Befehl fehlt"},
        {{"frob"}, "Befehl fehlt"},
        {{"rate", "--dH", "80", "--dS", "-50"}, "passen zu keiner Rechnung"},
        {{"rate", "--dH", "80", "--dS", "-50", "--T", "25", "--k1", "1"}, "passen zu keiner Rechnung"},
        {{"rate", "--dH", "1", "--dH", "2", "--dS", "3", "--T", "4"}, "--dH ist mehrfach angegeben"},
        {{"rate", "--dH"}, "--dH braucht einen Wert"},
        {{"rate", "--dq", "1"}, "Unerwartete Angabe: --dq"},
        {{"rate", "--dH", "80", "--dS", "-50", "--T", "25", "extra"}, "Unerwartete Angabe: extra"},
        {{"--decimal-separator", ";", "rate"}, "';' geht nicht, nur ',' oder '.'"},
        {{"table", "--dH", "80", "--dS", "-50", "--T", "25"}, "Eine Temperatur fehlt als Bereich"},
        {{"table", "--dH", "0:1:1", "--dS", "-50", "--T", "25"}, "--dH ist keine Temperatur"},
        {{"table", "--k1", "1", "--T1", "0:1:1", "--dS", "-50", "--T2", "0:1:1"}, "Nur eine Temperatur"},
        {{"batch"}, "--panel fehlt"},
        {{"batch", "--panel", "4"}, "'4' ist keine Rechnung"},
        {{"fit", "--method", "best"}, "'best' gibt es nicht"},
        {{"fit", "--constants", "CODATA"}, "'CODATA' gibt es nicht"},
        {{"fit", "--format", "xml"}, "'xml' gibt es nicht"},
        {{"fit", "--csv", "--format", "json"}, "--csv gibt Spalten aus, nicht json"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--help\n"), std::string::npos) << "points to the help: " << run.err;
    }
}

TEST_F(RateTest, HelpForEveryCommandAndTheVersionAreGerman) {
    for (const std::string command : {"", "rate", "table", "batch", "fit"}) {
        const CliRun run = RunCli(command.empty() ? std::vector<std::string>{"--help"}
                                                  : std::vector<std::string>{command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_NE(run.out.find("Aufruf: ardelvik-cli" + (command.empty() ? "" : " " + command)), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("Optionen:"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Options:"), std::string::npos) << "CLI11's own heading: " << run.out;
    }
    EXPECT_EQ(RunCli({"--version"}).out, "ardelvik-cli 1.0\n");
}

TEST_F(RateTest, TableRowsAreTheWindowsResultsForTheRangesTemperatures) {
    const CliRun run = RunCli({"table", "--dH", "80", "--dS", "-50", "--T", "25:35:5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const calc::Panel& panel = calc::Panels[0];
    std::string expected = "T (° C)\tk (L / mol s)\n";
    for (const std::string T : {"25", "30", "35"}) expected += T + "\t" + InTheWindow(panel, {"80", "-50", T}).text + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST_F(RateTest, TableFailuresStayInTheirRowsButABadEntryFailsTheTable) {
    const CliRun rows = RunCli({"table", "--k1", "1e-3", "--T1", "25", "--dS", "-50", "--T2", "-280:-270:10", "--csv"});
    EXPECT_EQ(rows.out, "T2 (° C);k2 (L / mol s)\n-280;Ungültige Gleitkommaoperation.\n-270;0,000E+00\n");
    EXPECT_EQ(rows.exitCode, 1);
    const CliRun entry = RunCli({"table", "--dH", "abc", "--dS", "-50", "--T", "25:35:5"});
    EXPECT_EQ(entry.out, "");
    EXPECT_EQ(entry.err, "'abc' ist kein gültiger Gleitkommawert.\n");
    EXPECT_EQ(entry.exitCode, 1);
}

}  // namespace
