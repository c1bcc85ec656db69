// Runs a command and writes its wall time and processor time (seconds) and its
// peak resident memory (KiB) into a file, for the benchmark scripts:
//   run_measured FIGURES COMMAND [ARGUMENTS...]      FIGURES: "wall user+system maxrss"
// The command keeps this process's standard input, output and error.
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_measured FIGURES COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
                       usage.ru_stime.tv_usec * 1e-6;
    if (std::FILE* figures = std::fopen(argv[1], "w")) {
        std::fprintf(figures, "%.6f %.6f %ld\n", wall.count(), cpu, usage.ru_maxrss);
        std::fclose(figures);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
