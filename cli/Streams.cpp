#include "Streams.h"

#include <analysis/MeasurementText.h>
#include <analysis/OutputFile.h>
#include <numtext/Faults.h>
#include <numtext/QuotedText.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace cli {
namespace {

constexpr std::size_t OutputBlock = 1 << 16;

[[noreturn]] void FailReading(const std::string& path, int errorNumber) {
    throw numtext::Exception(numtext::Quoted(path, numtext::Quoting::Path) + " kann nicht gelesen werden: " +
                             analysis::SystemErrorText(errorNumber));
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : name_(path == "-" ? "Standardeingabe" : path),
      fd_(path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) FailReading(name_, errno);
}

InputFile::~InputFile() {
    if (fd_ != STDIN_FILENO) close(fd_);
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    ssize_t got;
    do got = read(fd_, buffer, size);
    while (got < 0 && errno == EINTR);
    if (got < 0) FailReading(name_, errno);
    return static_cast<std::size_t>(got);
}

std::string ReadText(const std::string& path) {
    InputFile file(path);
    std::string text;
    std::array<char, 1 << 16> block;
    while (const std::size_t got = file.Read(block.data(), block.size())) text.append(block.data(), got);
    return text;
}

bool LineReader::Fill() {
    begin_ = 0;
    end_ = file_.Read(buffer_.data(), buffer_.size());
    return end_ > 0;
}

bool LineReader::Next(std::string_view& line) {
    longLine_.clear();
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (longLine_.empty()) return false;
            return Finish(longLine_, line);
        }
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (!newline) {
            longLine_.append(start, end_ - begin_);
            begin_ = end_;
            continue;
        }
        begin_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
        if (longLine_.empty()) return Finish(std::string_view(start, static_cast<std::size_t>(newline - start)), line);
        longLine_.append(start, newline);
        return Finish(longLine_, line);
    }
}

bool LineReader::Finish(std::string_view text, std::string_view& line) {
    if (firstLine_) text = analysis::WithoutByteOrderMark(text);
    firstLine_ = false;
    if (text.ends_with('\r')) text.remove_suffix(1);
    line = text;
    return true;
}

Output::~Output() {
    try {
        Flush();
    } catch (const numtext::Exception&) {
    }
}

Output& Output::operator<<(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= OutputBlock) Flush();
    return *this;
}

Output& Output::operator<<(char c) {
    pending_.push_back(c);
    if (pending_.size() >= OutputBlock) Flush();
    return *this;
}

void Output::Flush() {
    try {
        analysis::WriteStandardOutput(pending_);
    } catch (const numtext::Exception&) {
        pending_.clear();
        throw;
    }
    pending_.clear();
}

}  // namespace cli
