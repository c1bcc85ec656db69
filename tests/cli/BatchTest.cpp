// ardelvik-cli batch: rows in, rows out, a bad row costing only itself; and the
// column separators of the locale.
#include "RunCli.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchTest, EachRowGetsItsResultOrItsMessageAndKeepsItsPlace) {
    const std::string input =
        "\xEF\xBB\xBF"  // a spreadsheet's byte-order mark
        "80;-50;25\n"
        "abc;-50;25\n"
        "80;-50\n"
        "\n"
        "80;-50;35\r\n"  // a line from Windows
        "1e400;x;1\n"
        "-1687;0;25\n"
        "80\t-50\t25";  // tabs, and no line end at the end
    const CliRun run = RunCli({"batch", "--panel", "1"}, input);
    EXPECT_EQ(run.out,
              "80\t-50\t25\t1,466E-04\n"
              "abc\t-50\t25\t'abc' ist kein gültiger Gleitkommawert.\n"
              "80\t-50\t3 Spalten erwartet (dH dS T) statt 2.\n"
              "\n"
              "80\t-50\t35\t4,318E-04\n"
              "1e400\tx\t1\tGleitkommaüberlauf.\n"
              "-1687\t0\t25\tGleitkommaüberlauf.\n"
              "80\t-50\t25\t1,466E-04\n");
    EXPECT_EQ(run.exitCode, 1) << "rows failed";
    EXPECT_EQ(run.err, "");
}

TEST(BatchTest, AllRowsGoodExitsWith0AndReadsAFileAsStandardInput) {
    const std::string path = TemporaryPath("panel3.csv");
    WriteFile(path, "1,466E-4;25;80;35\n0;25;80;35\n");
    const CliRun run = RunCli({"batch", path, "--panel", "3"});
    EXPECT_EQ(run.out, "1,466E-4\t25\t80\t35\t4,318E-04\n0\t25\t80\t35\tGleitkommadivision durch Null.\n");
    EXPECT_EQ(run.exitCode, 1);
    const CliRun good = RunCli({"batch", "-", "--panel", "3"}, "1,466E-4;25;80;35\n");
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(RunCli({"batch", TemporaryPath("missing.csv"), "--panel", "1"}).err,
              "„" + TemporaryPath("missing.csv") + "“ kann nicht gelesen werden: Datei nicht gefunden.\n");
}

TEST(BatchTest, ALineLongerThanTheReadBufferIsOneRow) {
    const std::string huge(200'000, '7');  // beyond the extended range: rejected, quoted by its ends
    const CliRun run = RunCli({"batch", "--panel", "1"}, "80;-50;25\n" + huge + ";0;25\n80;-50;35\n");
    EXPECT_EQ(run.out, "80\t-50\t25\t1,466E-04\n" + huge + "\t0\t25\t'" + std::string(40, '7') + "…" +
                           std::string(40, '7') + "' ist kein gültiger Gleitkommawert.\n80\t-50\t35\t4,318E-04\n");
}

TEST(BatchTest, ColumnSeparatorsFollowTheDecimalSeparator) {
    const struct {
        std::vector<std::string> options;
        std::string locale;
        std::string input;
        std::string out;
        const char* why;
    } cases[] = {
        {{}, "de_DE.UTF-8", "80,5;-50;25\n", "80,5\t-50\t25\t1,198E-04\n", "',' is the decimal separator"},
        {{"--csv"}, "de_DE.UTF-8", "80,5\t-50\t25\n", "80,5;-50;25;1,198E-04\n", "--csv writes ';'"},
        {{}, "C", "80.5,-50,25\n", "80.5\t-50\t25\t1.198E-04\n", "',' separates columns under '.'"},
        {{"--csv"}, "C", "80.5;-50;25\n", "80.5,-50,25,1.198E-04\n", "--csv writes ',' under '.'"},
        {{"--decimal-separator", "."}, "de_DE.UTF-8", "80.5,-50,25\n", "80.5\t-50\t25\t1.198E-04\n",
         "the given separator decides"},
        {{}, "de_DE.UTF-8", "80,5,-50;25\n", "80,5,-50\t25\t3 Spalten erwartet (dH dS T) statt 2.\n",
         "a comma separates no columns under ','"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"batch", "--panel", "1"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(RunCli(arguments, c.input, c.locale).out, c.out) << c.why;
    }
}

}  // namespace
