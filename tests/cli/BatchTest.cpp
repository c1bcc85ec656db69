// ardelvik-cli batch: rows in, rows out, a bad row costing only itself; the
// column separators of the locale; the same bytes for any number of threads,
// and an end without a hang when the reader of the output goes away.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Where a run's output departs from `expected`: the line's number and both
// texts, with the run's exit code and standard error, so that a failure that
// comes once says what it was.
std::string FirstDifference(const CliRun& run, const std::string& expected) {
    std::size_t line = 1, start = 0, at = 0;
    while (at < run.out.size() && at < expected.size() && run.out[at] == expected[at]) {
        if (run.out[at++] == '\n') {
            ++line;
            start = at;
        }
    }
    const auto lineFrom = [&](const std::string& text) {
        return text.substr(start, text.find('\n', start) - start).substr(0, 120);
    };
    return "line " + std::to_string(line) + " of " + std::to_string(run.out.size()) + " bytes against " +
           std::to_string(expected.size()) + ": '" + lineFrom(run.out) + "' instead of '" + lineFrom(expected) +
           "'; exit code " + std::to_string(run.exitCode) + ", standard error '" + run.err.substr(0, 300) + "'";
}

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

// Rows of every kind with their output under de_DE, shuffled into an input of
// many blocks: each thread count must give every row its own result in its place.
TEST(BatchTest, AnyNumberOfThreadsWritesTheSameRowsInTheirOrder) {
    const struct {
        std::string in, out;
    } rows[] = {
        {"80;-50;25", "80\t-50\t25\t1,466E-04"},
        {"abc;-50;25", "abc\t-50\t25\t'abc' ist kein gültiger Gleitkommawert."},
        {"80;-50", "80\t-50\t3 Spalten erwartet (dH dS T) statt 2."},
        {"", ""},
        {"80;-50;35\r", "80\t-50\t35\t4,318E-04"},
        {"-1687;0;25", "-1687\t0\t25\tGleitkommaüberlauf."},
        {"120,5;-10,25;99,9", "120,5\t-10,25\t99,9\t3,041E-05"},  // mpmath: 3.04052e-05
        {std::string(70'000, '7') + ";0;25",  // longer than a block
         std::string(70'000, '7') + "\t0\t25\t'" + std::string(40, '7') + "…" + std::string(40, '7') +
             "' ist kein gültiger Gleitkommawert."},  // the message quotes its ends
    };
    std::mt19937 random(26);
    std::string input = "\xEF\xBB\xBF", expected;
    for (int i = 0; i < 30'000; ++i) {
        const auto& row = rows[random() % 2000 == 0 ? 7 : random() % 7];
        input += row.in + "\n";
        expected += row.out + "\n";
    }
    input += "80;-50;25";  // no line end at the end
    expected += "80\t-50\t25\t1,466E-04\n";
    for (const char* threads : {"1", "2", "3", "8"}) {
        const CliRun run = RunCli({"batch", "--panel", "1", "--threads", threads}, input);
        EXPECT_TRUE(run.out == expected) << threads << " threads: " << FirstDifference(run, expected);
        EXPECT_EQ(run.exitCode, 1) << threads << " threads";
        EXPECT_EQ(run.err, "") << threads << " threads";
    }
    const CliRun good = RunCli({"batch", "--panel", "1", "--threads", "3"}, "80;-50;25\n");
    EXPECT_EQ(good.exitCode, 0) << "no row failed";
}

TEST(BatchTest, TableRowsAreTheSameForAnyNumberOfThreads) {
    const CliRun one = RunCli({"table", "--dH", "80", "--dS", "-50", "--T", "-300:100:0,01", "--threads", "1"});
    ASSERT_EQ(one.exitCode, 1) << "below absolute zero the rows fail";
    EXPECT_NE(one.out.find("\n-273,16\tGleitkommaüberlauf.\n-273,15\t0,000E+00\n"), std::string::npos);
    EXPECT_TRUE(one.out.ends_with("\n100\t1,204E-01\n"));
    for (const char* threads : {"2", "3", "8"}) {
        const CliRun run = RunCli({"table", "--dH", "80", "--dS", "-50", "--T", "-300:100:0,01", "--threads", threads});
        EXPECT_TRUE(run.out == one.out) << threads << " threads: " << FirstDifference(run, one.out);
        EXPECT_EQ(run.exitCode, 1) << threads << " threads";
    }
}

TEST(BatchTest, ThreadsOutsideTheirRangeAreAUsageError) {
    for (const char* threads : {"0", "-1", "1025", "zwei", "", "99999"}) {
        const CliRun run = RunCli({"batch", "--panel", "1", "--threads", threads}, "80;-50;25\n");
        EXPECT_EQ(run.exitCode, 2) << threads;
        EXPECT_NE(run.err.find("ist keine Anzahl von Threads (1 bis 1024)"), std::string::npos) << run.err;
    }
}

struct PipeEnd {
    int exitCode;
    std::string err;
};

// Runs batch on `inputPath` with its output into a pipe that is closed after
// the first line, SIGPIPE left as it is by default or ignored; fails the test
// if the program has not ended a minute later.
PipeEnd BatchIntoClosedPipe(const std::string& inputPath, bool ignoreSigpipe) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {-1, "no pipe"};
    const std::string err = TemporaryPath("pipe-stderr");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&files, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &sigpipe);
    posix_spawnattr_setflags(&attributes, ignoreSigpipe ? 0 : POSIX_SPAWN_SETSIGDEF);
    // An ignored signal stays ignored in the program: ignored here while it starts.
    struct sigaction ignore {}, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    std::string program = ARDELVIK_CLI, batch = "batch", panel = "--panel", one = "1";
    char* argv[] = {program.data(), batch.data(), panel.data(), one.data(), nullptr};
    std::string locale = "LC_ALL=C";
    char* envp[] = {locale.data(), nullptr};
    pid_t child;
    const int spawned = posix_spawn(&child, argv[0], &files, &attributes, argv, envp);
    if (!ignoreSigpipe) sigaction(SIGPIPE, &before, nullptr);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(pipeEnds[1]);
    if (spawned != 0) return {-1, "cannot start"};
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
    }
    close(pipeEnds[0]);  // as head -1 does
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "batch went on after its output was closed";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ignoreSigpipe) sigaction(SIGPIPE, &before, nullptr);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(err)};
}

TEST(BatchTest, AClosedOutputEndsTheRunAtOnce) {
    const std::string path = TemporaryPath("many-rows.csv");
    std::string rows;
    for (int i = 0; i < 400'000; ++i) rows += "80;-50;" + std::to_string(i % 100) + "\n";
    WriteFile(path, rows);
    const PipeEnd killed = BatchIntoClosedPipe(path, false);
    EXPECT_EQ(killed.exitCode, 128 + SIGPIPE) << "SIGPIPE ends the program, as any filter";
    EXPECT_EQ(killed.err, "");
    const PipeEnd ignored = BatchIntoClosedPipe(path, true);
    EXPECT_EQ(ignored.exitCode, 1);
    EXPECT_EQ(ignored.err, "Die Ausgabe kann nicht geschrieben werden: Empfänger beendet.\n");
}

}  // namespace
