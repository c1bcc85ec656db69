// The one writer of every output: a failed write keeps the old file and says
// why in German; what is not a regular file, and an input, is never replaced.
#include <analysis/OutputFile.h>
#include <analysis/OutputNames.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace analysis;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "output_file.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        TakeFileSizeLimitsAsFailures();
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    // The message of writing `bytes` to `path`, "" when it is written.
    static std::string Failure(const std::string& path, const std::string& bytes, const OutputRules& rules = {}) {
        try {
            WriteOutputFile(path, bytes, rules);
            return "";
        } catch (const OutputError& failure) {
            return failure.Message();
        }
    }
    std::string At(const std::string& name) const { return (folder / name).string(); }
    fs::path folder;
};

TEST_F(OutputFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    EXPECT_EQ(Failure(At("neu.csv"), "50;1\n"), "");
    EXPECT_EQ(Read(At("neu.csv")), "50;1\n");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(At("neu.csv")).permissions(), static_cast<fs::perms>(0666 & ~mask)) << "a new file's";

    Put(At("alt.csv"), "alter Inhalt, länger als der neue\n");
    fs::permissions(At("alt.csv"), static_cast<fs::perms>(0640));
    EXPECT_EQ(Failure(At("alt.csv"), "neu\n"), "");
    EXPECT_EQ(Read(At("alt.csv")), "neu\n");
    EXPECT_EQ(fs::status(At("alt.csv")).permissions(), static_cast<fs::perms>(0640));

    fs::create_symlink("alt.csv", At("verweis.csv"));
    EXPECT_EQ(Failure(At("verweis.csv"), "durch den Verweis\n"), "");
    EXPECT_TRUE(fs::is_symlink(At("verweis.csv"))) << "the link stays a link";
    EXPECT_EQ(Read(At("alt.csv")), "durch den Verweis\n");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"neu.csv", "alt.csv", "verweis.csv"})) << "no new file left";
}

// A target made by `make` in the test's folder (false: not on this machine, skipped).
const struct {
    std::string name;
    std::function<bool(const std::string& path)> make;
    const char* reason;  // the message after "„<path>“ kann nicht geschrieben werden: "
    const char* why;
} refused[] = {
    {"fifo.pdf", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; },
     "ist keine gewöhnliche Datei, sondern eine benannte Pipe", "--report onto a FIFO made it a regular file"},
    {"geraet.png",
     [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0; },  // as /dev/full
     "ist keine gewöhnliche Datei, sondern ein Gerät", "a device node, made where root may"},
    {"ordner.csv", [](const std::string& path) { return fs::create_directory(path); }, "ist ein Ordner",
     "a folder, which Qt said in English"},
    {"fehlt/neu.csv", [](const std::string&) { return true; },
     nullptr /* names the folder */, "the folder is missing"},
    {std::string(300, 'x'), [](const std::string&) { return true; }, "der Name ist zu lang",
     "ENAMETOOLONG in German"},
};

TEST_F(OutputFileTest, WhatIsNotARegularFileIsRefusedAndStaysAsItWas) {
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        const std::string path = At(c.name);
        if (!c.make(path)) {
            std::cout << "übersprungen, hier nicht anzulegen: " << c.why << '\n';
            continue;
        }
        struct stat before {};
        const bool existed = lstat(path.c_str(), &before) == 0;
        const std::string reason = c.reason ? c.reason : "den Ordner „" + At("fehlt") + "“ gibt es nicht";
        EXPECT_EQ(Failure(path, "%PDF-"), "„" + path + "“ kann nicht geschrieben werden: " + reason);
        struct stat after {};
        EXPECT_EQ(lstat(path.c_str(), &after) == 0, existed);
        if (existed) {
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        }
    }
    EXPECT_EQ(Failure("/dev/full", "%PDF-"),
              "„/dev/full“ kann nicht geschrieben werden: ist keine gewöhnliche Datei, sondern ein Gerät")
        << "as root, --report /dev/full replaced the device";
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(Failure("/dev/full.png", "PNG"), "„/dev/full.png“ kann nicht geschrieben werden: in /dev stehen Geräte; "
                                               "eine neue Datei legt das Programm dort nicht an")
        << "--plot /dev/full.png made a file among the devices";
    EXPECT_FALSE(fs::exists("/dev/full.png"));
}

TEST_F(OutputFileTest, AnInputIsNeverWrittenOver) {
    const std::string input = At("daten.csv");
    const std::string measured = "T;k\n50;9,54e-7\n";
    Put(input, measured);
    fs::create_hard_link(input, At("fest.pdf"));
    fs::create_symlink("daten.csv", At("weich.pdf"));
    const OutputRules rules{.inputs = {input}};
    const std::string reason = " kann nicht geschrieben werden: ist die Eingabe „" + input + "“, die dabei verloren ginge";
    for (const std::string& target : {input, At("fest.pdf"), At("weich.pdf")}) {
        SCOPED_TRACE(target);  // fit daten.csv --report daten.csv overwrote the measurements
        EXPECT_EQ(Failure(target, "%PDF-", rules), "„" + target + "“" + reason);
        EXPECT_THROW(CheckOutputTarget(target, rules), OutputError);
    }
    EXPECT_EQ(Read(input), measured);
    EXPECT_NO_THROW(CheckOutputTarget(At("bericht.pdf"), rules));

    // fit - --report daten.csv < daten.csv
    const int savedInput = dup(STDIN_FILENO);
    const int opened = open(input.c_str(), O_RDONLY);
    ASSERT_GE(dup2(opened, STDIN_FILENO), 0);
    close(opened);
    const std::string standardInput = Failure(input, "%PDF-", {.inputs = {"-"}});
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    EXPECT_EQ(standardInput, "„" + input + "“ kann nicht geschrieben werden: ist die Eingabe „Standardeingabe“, die "
                                           "dabei verloren ginge");
    EXPECT_EQ(Read(input), measured);
}

// The fault injected: a size limit (as ulimit -f; no privilege needed) or a
// full file system (tmpfs, mounted where the test may).
TEST_F(OutputFileTest, AFileSizeLimitFailsSayingSoAndKeepsTheOldFile) {
    const std::string old = "T;k\n50;1\n";
    Put(At("m.csv"), old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string failure = Failure(At("m.csv"), std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(failure, "„" + At("m.csv") + "“ kann nicht geschrieben werden: die Datei würde größer, als erlaubt ist");
    EXPECT_EQ(Read(At("m.csv")), old);
    EXPECT_EQ(Names(folder), std::set<std::string>{"m.csv"}) << "the new file removed";
}

TEST_F(OutputFileTest, AFullDiskFailsSayingSoAndKeepsTheOldFile) {
    const fs::path disk = folder / "voll";
    fs::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "kein tmpfs einzuhängen (" << SystemErrorText(errno) << ")";
    const std::string path = (disk / "m.csv").string(), old = "T;k\n50;1\n";
    Put(path, old);
    {
        std::ofstream filler(disk / "fueller", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    }
    // 8 rows: small enough to stay in a buffer, which hid the failure.
    const std::string failure = Failure(path, std::string(8 * 20, '1'));
    const std::string kept = Read(path);
    const std::set<std::string> names = Names(disk);
    umount2(disk.c_str(), MNT_DETACH);
    EXPECT_EQ(failure, "„" + path + "“ kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger");
    EXPECT_EQ(kept, old);
    EXPECT_EQ(names, (std::set<std::string>{"m.csv", "fueller"}));
}

TEST_F(OutputFileTest, AFolderWithoutWritePermissionSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "root darf überall schreiben";
    fs::permissions(folder, static_cast<fs::perms>(0500));
    EXPECT_EQ(Failure(At("m.csv"), "x"), "„" + At("m.csv") + "“ kann nicht geschrieben werden: Zugriff verweigert");
}

TEST_F(OutputFileTest, StandardOutputIsWrittenDirectlyWhereOffered) {
    const int saved = dup(STDOUT_FILENO);
    const int file = open(At("ausgabe").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(dup2(file, STDOUT_FILENO), 0);
    close(file);
    WriteOutputFile("-", "erstens\n", {.inputs = {}, .standardOutput = true});
    WriteOutputFile("/dev/stdout", "zweitens\n", {.inputs = {}, .standardOutput = true});
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(Read(At("ausgabe")), "erstens\nzweitens\n");
    EXPECT_EQ(Names(folder), std::set<std::string>{"ausgabe"});
}

TEST(OutputNames, ThePlotsFormatAndTheReportsEnding) {
    EXPECT_EQ(PlotFormatOf("a.b/plot.PNG"), PlotFormat::Png);
    EXPECT_EQ(PlotFormatOf("plot.svg"), PlotFormat::Svg);
    EXPECT_EQ(PlotFormatOf("plot.jpg"), std::nullopt);
    EXPECT_EQ(PlotFormatOf("/tmp/.png"), std::nullopt) << "a hidden file's name, no extension";
    EXPECT_EQ(UnknownPlotFormat("/tmp/plot\n.jpg"), "Unbekanntes Bildformat „plot\\x0A.jpg“: erwartet wird .png oder .svg");
    EXPECT_EQ(WithReportEnding("bericht"), "bericht.pdf");
    EXPECT_EQ(WithReportEnding("B.PDF"), "B.PDF");
    EXPECT_FALSE(HasReportEnding("daten.csv")) << "fit daten.csv --report daten.csv wrote a PDF over the data";
    EXPECT_EQ(ReportEndingMissing("--report", "daten.csv"), "--report: „daten.csv“ endet nicht auf .pdf; der Bericht ist ein PDF");
}

TEST(SystemErrorText, GermanForEveryNumber) {
    EXPECT_EQ(SystemErrorText(ENOSPC), "kein Platz mehr auf dem Datenträger");
    EXPECT_EQ(SystemErrorText(EROFS), "das Dateisystem ist nur lesbar eingehängt");
    EXPECT_EQ(SystemErrorText(EDQUOT), "das Speicherkontingent ist erschöpft");
    EXPECT_EQ(SystemErrorText(4242), "Systemfehler 4242") << "never the C library's English";
}

}  // namespace
