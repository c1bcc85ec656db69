// Reading lines and writing text through one buffer each, for inputs of any
// length in flat memory: no flush per line, no per-line allocation once the
// longest line has been seen.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cli {

// A file opened for reading, or standard input for "-". Failures throw
// numtext::Exception("„<path>“ kann nicht gelesen werden: <reason>").
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // "Standardeingabe" for "-", else the path.
    const std::string& Name() const { return name_; }

    // Reads up to `size` bytes into `buffer`; 0 at the end.
    std::size_t Read(char* buffer, std::size_t size);

private:
    std::string name_;
    int fd_;
};

// The whole text of a file, or of standard input for "-".
std::string ReadText(const std::string& path);

// The lines of a file, or of standard input for "-". A UTF-8 byte-order mark at
// the start is skipped; a line ends in "\n" or "\r\n", and a last line without
// either counts too.
class LineReader {
public:
    explicit LineReader(const std::string& path) : file_(path) {}

    // The next line without its end, valid until the next call; false at the end.
    bool Next(std::string_view& line);

private:
    bool Fill();
    bool Finish(std::string_view text, std::string_view& line);

    InputFile file_;
    std::array<char, 1 << 16> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    std::string longLine_;  // a line that runs across the buffer's end
    bool firstLine_ = true;
};

// Standard output, written in large blocks (analysis::WriteStandardOutput).
// Throws numtext::Exception when a write fails (a full disk, say), so a short
// output never passes for a whole one.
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

}  // namespace cli
