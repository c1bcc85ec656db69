// Runs the real ardelvik-cli as a child process, for tests of what a user sees.
#pragma once

#include <string>
#include <vector>

struct CliRun {
    std::string out;  // standard output
    std::string err;  // standard error
    int exitCode;
};

// Runs ardelvik-cli with `arguments` under locale `locale` (LC_ALL), with `input`
// as standard input, and XDG_RUNTIME_DIR set unless `runtimeFolder` is false;
// with `fileSizeLimit` above 0, no file it writes may grow past that many bytes
// (ulimit -f), its standard output included: a full disk, without privileges.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "",
              const std::string& locale = "de_DE.UTF-8", bool runtimeFolder = true, long fileSizeLimit = 0);

// A path in the tests' own temporary folder, which is removed at exit.
std::string TemporaryPath(const std::string& name);
void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);
