// Reading lines and writing text through one buffer each, for inputs of any
// length in flat memory: no flush per line, no per-line allocation once the
// longest line has been seen.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cli {

// The lines of a file, or of standard input for "-". A UTF-8 byte-order mark at
// the start is skipped; a line ends in "\n" or "\r\n", and a last line without
// either counts too.
class LineReader {
public:
    // Throws numtext::Exception("„<path>“ kann nicht gelesen werden: <reason>").
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its end, valid until the next call; false at the end.
    // Throws as the constructor does for a failed read.
    bool Next(std::string_view& line);

private:
    bool Fill();
    bool Finish(std::string_view text, std::string_view& line);

    std::string path_;
    int fd_;
    std::array<char, 1 << 16> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    std::string longLine_;  // a line that runs across the buffer's end
    bool firstLine_ = true;
};

// Standard output, written in large blocks. Throws numtext::Exception when a
// write fails (a full disk, say), so a short output never passes for a whole one.
class Output {
public:
    Output() = default;
    ~Output();  // flushes; failures here are lost, so call Flush() at the end
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& operator<<(std::string_view text);
    Output& operator<<(char c);
    void Flush();

private:
    std::string pending_;
};

// The German reason for a failed system call's error number: ENOENT → "Datei
// nicht gefunden"; numbers without a German text of ours give the C library's.
std::string ReasonText(int errorNumber);

}  // namespace cli
