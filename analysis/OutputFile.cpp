#include <analysis/OutputFile.h>

#include <numtext/QuotedText.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace analysis {
namespace {

constexpr std::size_t NameMax = 255;  // bytes of one file name on every file system we write to

std::string Quoted(const std::string& path) { return numtext::Quoted(path, numtext::Quoting::Path); }

[[noreturn]] void Fail(const std::string& path, const std::string& reason, int errorNumber) {
    throw OutputError(Quoted(path) + " kann nicht geschrieben werden: " + reason, errorNumber);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The reason, where a missing folder is the target's own.
[[noreturn]] void FailWriting(const std::string& path, int errorNumber) {
    if (errorNumber == ENOENT)
        Fail(path, "den Ordner " + Quoted(FolderOf(path)) + " gibt es nicht", errorNumber);
    Fail(path, SystemErrorText(errorNumber), errorNumber);
}

std::string KindText(mode_t mode) {
    if (S_ISDIR(mode)) return "ist ein Ordner";
    if (S_ISFIFO(mode)) return "ist keine gewöhnliche Datei, sondern eine benannte Pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "ist keine gewöhnliche Datei, sondern ein Gerät";
    if (S_ISSOCK(mode)) return "ist keine gewöhnliche Datei, sondern ein Socket";
    return "ist keine gewöhnliche Datei";
}

// A name in /dev (its shared memory aside) means a device: --plot /dev/full.png
// made a file among them.
bool InDevicesFolder(const std::string& path) {
    char folder[PATH_MAX];
    if (!realpath(FolderOf(path).c_str(), folder)) return false;  // the write says why
    const std::string_view resolved = folder;
    return (resolved == "/dev" || resolved.starts_with("/dev/")) && !resolved.starts_with("/dev/shm");
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What the rename will replace: `path`, or the file a link at `path` leads to
// (so that the link stays a link), with its status; none for a new file.
struct Target {
    std::string path;
    bool exists = false;
    struct stat status {};
};

Target CheckedTarget(const std::string& path, const OutputRules& rules) {
    if (path.empty()) Fail(path, "kein Dateiname angegeben", 0);
    Target target{path};
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT) FailWriting(path, errno);
    } else if (stat(path.c_str(), &target.status) == 0) {
        target.exists = true;
        if (S_ISLNK(link.st_mode)) {
            char resolved[PATH_MAX];
            if (!realpath(path.c_str(), resolved)) FailWriting(path, errno);
            target.path = resolved;
        }
    } else if (errno != ENOENT) {  // ENOENT: a link into nothing, replaced by the new file
        FailWriting(path, errno);
    }
    if (target.exists && !S_ISREG(target.status.st_mode)) Fail(path, KindText(target.status.st_mode), 0);
    if (!target.exists && InDevicesFolder(path))
        Fail(path, "in /dev stehen Geräte; eine neue Datei legt das Programm dort nicht an", 0);
    for (const std::string& input : rules.inputs) {
        struct stat read {};
        const bool known = input == "-" ? fstat(STDIN_FILENO, &read) == 0 : stat(input.c_str(), &read) == 0;
        if (input == path || (target.exists && known && SameFile(read, target.status)))
            Fail(path, "ist die Eingabe " + Quoted(input == "-" ? "Standardeingabe" : input) + ", die dabei verloren ginge",
                 0);
    }
    return target;
}

void WriteAll(int fd, std::string_view bytes, const auto& fail) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The new file beside the target, removed again unless it has been renamed
// over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : target_(target) {
        // A name the folder lists as hidden, short enough for any target's name.
        // Appended, not "." + std::string: GCC 12 warns falsely of overlapping copies there (its bug 105329).
        const std::string stem = std::string(".").append(NameOf(target), 0, NameMax - 24).append(".");
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = FolderOf(target) + "/" + stem + std::to_string(random() % 1000000000) + ".neu";
            // 0666 under the umask, as any new file; O_EXCL: never another's file.
            fd_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = name;
                return;
            }
            if (errno != EEXIST) FailWriting(target, errno);
        }
        FailWriting(target, EEXIST);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The old file's permissions kept, as far as the file system keeps them:
    // where it cannot, the new file has a new file's.
    void TakePermissionsOf(const struct stat& old) { (void)fchmod(fd_, old.st_mode & 07777); }

    void Write(std::string_view bytes) {
        WriteAll(fd_, bytes, [this](int errorNumber) { FailWriting(target_, errorNumber); });
    }

    // Synced and closed: its bytes are on the disk, or it fails here.
    void Finish() {
        if (fsync(fd_) != 0) FailWriting(target_, errno);
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) FailWriting(target_, errno);
    }

    void RenameOverTarget() {
        if (rename(path_.c_str(), target_.c_str()) != 0) FailWriting(target_, errno);
        path_.clear();
    }

private:
    std::string target_;
    std::string path_;
    int fd_ = -1;
};

// The rename made lasting. A file system that cannot sync a folder (EINVAL)
// keeps its names by other means.
void SyncFolderOf(const std::string& path, const std::string& shownPath) {
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) FailWriting(shownPath, errno);
    const int synced = fsync(folder) == 0 ? 0 : errno;
    close(folder);
    if (synced != 0 && synced != EINVAL) FailWriting(shownPath, synced);
}

}  // namespace

bool IsStandardOutput(const std::string& path) { return path == "-" || path == "/dev/stdout"; }

void CheckOutputTarget(const std::string& path, const OutputRules& rules) {
    if (!(rules.standardOutput && IsStandardOutput(path))) CheckedTarget(path, rules);
}

void WriteStandardOutput(std::string_view bytes) {
    WriteAll(STDOUT_FILENO, bytes, [](int errorNumber) {
        throw OutputError("Die Ausgabe kann nicht geschrieben werden: " + SystemErrorText(errorNumber), errorNumber);
    });
}

void WriteOutputFile(const std::string& path, std::string_view bytes, const OutputRules& rules) {
    if (rules.standardOutput && IsStandardOutput(path)) return WriteStandardOutput(bytes);
    const Target target = CheckedTarget(path, rules);
    TemporaryFile file(target.path);
    if (target.exists) file.TakePermissionsOf(target.status);
    file.Write(bytes);
    file.Finish();
    file.RenameOverTarget();
    SyncFolderOf(target.path, path);
}

std::string SystemErrorText(int errorNumber) {
    switch (errorNumber) {
    case ENOENT: return "Datei nicht gefunden";
    case EACCES: return "Zugriff verweigert";
    case EPERM: return "nicht erlaubt";
    case EISDIR: return "ist ein Ordner";
    case ENOTDIR: return "ein Teil des Pfads ist kein Ordner";
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EDQUOT: return "das Speicherkontingent ist erschöpft";
    case EFBIG: return "die Datei würde größer, als erlaubt ist";
    case EROFS: return "das Dateisystem ist nur lesbar eingehängt";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case ELOOP: return "zu viele symbolische Verweise im Pfad";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ETXTBSY: return "die Datei wird gerade ausgeführt";
    case EEXIST: return "kein freier Name für die neue Datei";
    case EXDEV: return "liegt auf einem anderen Dateisystem";
    case EPIPE: return "Empfänger beendet";
    case EBADF: return "nicht zum Schreiben geöffnet";
    case ENXIO: return "kein Gerät dahinter";
    case EINTR: return "unterbrochen";
    case EAGAIN: return "vorübergehend nicht möglich";
    default: return "Systemfehler " + std::to_string(errorNumber);
    }
}

void TakeFileSizeLimitsAsFailures() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace analysis
