// Writing a file so that nothing is lost and no failure goes unsaid: every
// writer of the program (the measurement table, the plot, the PDF report, the
// command line's files) hands its bytes to WriteOutputFile.
//
// The bytes go to a new file beside the target; every write is checked, the
// file synced to the disk and closed (a close that fails is a failure), then
// renamed over the target and the folder synced. On any failure the new file
// is removed and the old one is untouched, byte for byte.
//
// A target that exists must be a regular file (or a link to one, which is then
// written through); a folder, a named pipe, a device or a socket is refused,
// as is a new file in /dev, where a name means a device, and a target that is
// one of the inputs the output is made from (the same path, or the same file
// by device and inode, a hard or symbolic link too).
// Where a command offers it, "-" and "/dev/stdout" mean standard output,
// written directly.
//
// Failures throw OutputError, a German message naming the path (quoted by
// numtext::Quoted as a path) and the cause:
//   "„/voll/m.csv“ kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger"
//   "„/nicht/da/m.csv“ kann nicht geschrieben werden: den Ordner „/nicht/da“ gibt es nicht"
//   "„/dev/full“ kann nicht geschrieben werden: ist keine gewöhnliche Datei, sondern ein Gerät"
//   "„/dev/full.png“ kann nicht geschrieben werden: in /dev stehen Geräte; eine neue Datei legt das Programm dort nicht an"
//   "„daten.csv“ kann nicht geschrieben werden: ist die Eingabe „daten.csv“, die dabei verloren ginge"
//
// A process that may meet a file-size limit (ulimit -f) calls
// TakeFileSizeLimitsAsFailures() once at its start: the limit then is a failure with
// its message (EFBIG), not the end of the process without one.
#pragma once

#include <numtext/Faults.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace analysis {

class OutputError : public numtext::Exception {
public:
    // The error number of the system call that failed; 0 for a target refused.
    OutputError(std::string message, int errorNumber) : numtext::Exception(std::move(message)), errorNumber_(errorNumber) {}
    int ErrorNumber() const noexcept { return errorNumber_; }
    const char* ClassName() const noexcept override { return "OutputError"; }

private:
    int errorNumber_;
};

struct OutputRules {
    // Paths the output is made from, never written over; "-" is standard input
    // (refused as a target when it is the same file).
    std::vector<std::string> inputs;
    // "-" and "/dev/stdout" write standard output directly.
    bool standardOutput = false;
};

// Throws OutputError when `path` may not be written under `rules` (not a
// regular file, an input, a folder that cannot be looked into); else returns.
// For a command that checks its targets before it starts its work; the writer
// checks again.
void CheckOutputTarget(const std::string& path, const OutputRules& rules = {});

// Writes `bytes` to `path` as said above; throws OutputError.
void WriteOutputFile(const std::string& path, std::string_view bytes, const OutputRules& rules = {});

// Whether `path` names standard output where a command offers it: "-", "/dev/stdout".
bool IsStandardOutput(const std::string& path);

// Writes all of `bytes` to standard output, retrying interrupted and short
// writes. Throws OutputError("Die Ausgabe kann nicht geschrieben werden: <reason>").
void WriteStandardOutput(std::string_view bytes);

// The German reason of a failed system call's error number, never the C
// library's English: ENOSPC → "kein Platz mehr auf dem Datenträger", ENOENT →
// "Datei nicht gefunden", an unknown one → "Systemfehler 1234".
std::string SystemErrorText(int errorNumber);

// Makes a file-size limit a failed write (EFBIG) instead of a signal that ends
// the process: for the start of a program that writes files.
void TakeFileSizeLimitsAsFailures();

}  // namespace analysis
