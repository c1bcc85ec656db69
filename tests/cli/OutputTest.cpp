// ardelvik-cli's outputs: a failed write says so in German, exits 1 and keeps
// the old file; what is not a regular file, a report not named .pdf and the
// measurements themselves are refused before anything is written.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

const std::string measured = "T;k\n50;9,54e-7\n55;1,91e-6\n60;3,76e-6\n65;7,33e-6\n70;1,38e-5\n75;2,56e-5\n";

// The fault injected: no file may grow past a limit (ulimit -f), as on a full
// disk; fit's JSON of one method fits below 4 KiB, no picture and no PDF does.
const struct {
    std::vector<std::string> arguments;
    std::string name;  // the file written, "" for standard output
    long limit;
    const char* why;
} limited[] = {
    {{"fit", "--method", "eyring", "--format", "json", "--report"}, "voll.pdf", 4096, "the report"},
    {{"fit", "--method", "eyring", "--format", "json", "--plot"}, "voll.png", 4096,
     "the PNG plot, whose libpng said \"Write Error\" in English"},
    {{"fit", "--method", "eyring", "--format", "json", "--plot"}, "voll.svg", 4096,
     "the SVG plot, \"Unknown error\" in English"},
    {{"fit", "--method", "eyring", "--format", "json"}, "", 500, "fit's results on standard output"},
    {{"table", "--k1", "1e-4", "--T1", "25", "--dS", "-50", "--T2", "0:100:1"}, "", 500, "table's"},
    {{"--help"}, "", 100, "the help, which went unchecked"},
};

TEST(OutputTest, AFullDiskFailsSayingSoAndKeepsTheOldFile) {
    for (const auto& c : limited) {
        SCOPED_TRACE(c.why);
        const std::string path = c.name.empty() ? "" : TemporaryPath(c.name);
        std::vector<std::string> arguments = c.arguments;
        if (!path.empty()) {
            arguments.push_back(path);
            WriteFile(path, "alt");
        }
        const CliRun run = RunCli(arguments, measured, "de_DE.UTF-8", true, c.limit);
        EXPECT_EQ(run.exitCode, 1);
        const std::string reason = "kann nicht geschrieben werden: die Datei würde größer, als erlaubt ist.\n";
        EXPECT_EQ(run.err, path.empty() ? "Die Ausgabe " + reason : "„" + path + "“ " + reason);
        if (path.empty()) continue;
        EXPECT_EQ(ReadFile(path), "alt");
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
            EXPECT_EQ(entry.path().filename().string().find("." + c.name), std::string::npos) << "a new file left";
    }
}

// A target made by `make` (false: not on this machine, skipped).
const struct {
    std::vector<std::string> arguments;  // "@" stands for the target's path, "%" for the measurements'
    std::string name;                    // the target in the tests' folder; "" when it is a path of the system
    std::function<bool(const std::string& path)> make;
    std::string message;                 // "@" as above
    const char* why;
} refused[] = {
    {{"fit", "%", "--report", "@"}, "fifo.pdf", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; },
     "--report: „@“ kann nicht geschrieben werden: ist keine gewöhnliche Datei, sondern eine benannte Pipe.\n",
     "--report onto a FIFO made it a regular file"},
    {{"fit", "%", "--plot", "@"}, "geraet.png",
     [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0; },
     "--plot: „@“ kann nicht geschrieben werden: ist keine gewöhnliche Datei, sondern ein Gerät.\n",
     "a device node, where root may make one"},
    {{"fit", "%", "--report", "/dev/full"}, "", nullptr,
     "ardelvik-cli fit: --report: „/dev/full“ endet nicht auf .pdf; der Bericht ist ein PDF\n"
     "Mehr dazu: ardelvik-cli fit --help\n",
     "as root, the device was replaced by a PDF"},
    {{"fit", "%", "--plot", "/dev/full.png"}, "", nullptr,
     "--plot: „/dev/full.png“ kann nicht geschrieben werden: in /dev stehen Geräte; eine neue Datei legt das "
     "Programm dort nicht an.\n",
     "a PNG was made among the devices"},
    {{"fit", "%", "--report", "%"}, "", nullptr,
     "ardelvik-cli fit: --report: „%“ endet nicht auf .pdf; der Bericht ist ein PDF\n"
     "Mehr dazu: ardelvik-cli fit --help\n",
     "fit daten.csv --report daten.csv wrote a PDF over the measurements"},
    {{"fit", "@", "--report", "@"}, "daten.pdf", [](const std::string& path) { WriteFile(path, measured); return true; },
     "--report: „@“ kann nicht geschrieben werden: ist die Eingabe „@“, die dabei verloren ginge.\n",
     "an input named .pdf, by the same path"},
    {{"fit", "%", "--report", "@"}, "verweis.pdf",
     [](const std::string& path) { return symlink("daten.csv", path.c_str()) == 0; },
     "--report: „@“ kann nicht geschrieben werden: ist die Eingabe „%“, die dabei verloren ginge.\n",
     "an input through a link"},
};

std::string Replaced(std::string text, const std::string& target, const std::string& input) {
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, target);
    for (std::size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, input);
    return text;
}

TEST(OutputTest, WhatIsNotARegularFileAndTheInputAreRefusedBeforeAnythingIsWritten) {
    const std::string input = TemporaryPath("daten.csv");
    WriteFile(input, measured);
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        const std::string target = c.name.empty() ? "" : TemporaryPath(c.name);
        std::filesystem::remove(target.empty() ? "/nonexistent" : target);
        if (c.make && !c.make(target)) {
            std::cout << "übersprungen, hier nicht anzulegen: " << c.why << '\n';
            continue;
        }
        struct stat before {};
        const bool existed = !target.empty() && lstat(target.c_str(), &before) == 0;
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments) arguments.push_back(Replaced(argument, target, input));
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, c.message.starts_with("ardelvik-cli fit: ") ? 2 : 1);
        EXPECT_EQ(run.err, Replaced(c.message, target, input));
        EXPECT_EQ(run.out, "") << "refused before the results";
        struct stat after {};
        if (existed) {
            EXPECT_EQ(lstat(target.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        }
        EXPECT_EQ(ReadFile(input), measured);
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_FALSE(std::filesystem::exists("/dev/full.png"));
}

TEST(OutputTest, AReportOnStandardOutputTakesTheResultsPlace) {
    for (const char* target : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(target);
        const CliRun run = RunCli({"fit", "--report", target}, measured);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.substr(0, 5), "%PDF-");
        EXPECT_EQ(run.out.find("Konstanten:"), std::string::npos) << "no results text in the PDF";
    }
}

}  // namespace
