#include "RunCli.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Made at first use, removed at exit.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cli_tests.XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

const std::filesystem::path& TemporaryFolder() {
    static const Folder folder;
    return folder.path;
}

}  // namespace

std::string TemporaryPath(const std::string& name) { return (TemporaryFolder() / name).string(); }

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Files, not pipes, for the three streams: no child can block on a full pipe.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input, const std::string& locale,
              bool runtimeFolder, long fileSizeLimit) {
    const std::string in = TemporaryPath("stdin"), out = TemporaryPath("stdout"), err = TemporaryPath("stderr");
    WriteFile(in, input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv{ARDELVIK_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<std::string> env{"LC_ALL=" + locale};
    if (runtimeFolder) env.push_back("XDG_RUNTIME_DIR=" + TemporaryFolder().string());
    if (const char* asan = std::getenv("ASAN_OPTIONS")) env.push_back(std::string("ASAN_OPTIONS=") + asan);
    if (const char* lsan = std::getenv("LSAN_OPTIONS")) env.push_back(std::string("LSAN_OPTIONS=") + lsan);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The child inherits the limit at its start; this process writes nothing meanwhile.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit limited = unlimited;
    if (fileSizeLimit > 0) limited.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
    setrlimit(RLIMIT_FSIZE, &limited);
    pid_t child;
    const int spawned = posix_spawn(&child, argp[0], &files, nullptr, argp.data(), envp.data());
    setrlimit(RLIMIT_FSIZE, &unlimited);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argp[0];
        return {"", "", -1};
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {ReadFile(out), ReadFile(err), WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}
