// The one place that starts other programs.
//
// The program is started through a short-lived intermediate process: the intermediate starts
// it, waits for it to end for at most the readiness wait, reaps it if it ended, and exits. We
// reap the intermediate at once, so a program that outlives the wait belongs to the system's
// reaper, and no zombie is ever left with us. Between fork and exec only async-signal-safe
// calls are made, since the calling process may have other threads.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProgramStarter.h"

extern char** environ;

namespace lingxi {

namespace {

constexpr long ReadyWaitMilliseconds = 1000;
constexpr int IntermediateStarted = 0;
constexpr int IntermediateFailed = 1;
// The search path execvp uses when PATH is unset.
constexpr const char* DefaultSearchPath = "/bin:/usr/bin";

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// The files to try, in order, as the shell's search for a program given without a path.
std::vector<std::string> CandidatePaths(const std::string& program) {
    if (program.find('/') != std::string::npos) return {program};
    const char* path = std::getenv("PATH");
    const std::string_view searchPath = path != nullptr ? path : DefaultSearchPath;
    std::vector<std::string> candidates;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = searchPath.find(':', start);
        std::string_view folder = searchPath.substr(start, colon - start);
        if (folder.empty()) folder = ".";
        candidates.push_back(std::string(folder) + "/" + program);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return candidates;
}

long MillisecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

// Marks every descriptor above standard error close-on-exec, so that none of ours reaches the
// started program.
void KeepDescriptorsFromChild(int highestDescriptor) {
#ifdef SYS_close_range
    constexpr unsigned CloseRangeCloexec = 1u << 2;
    if (syscall(SYS_close_range, 3u, ~0u, CloseRangeCloexec) == 0) return;
#endif
    for (int fd = 3; fd <= highestDescriptor; ++fd) {
        const int flags = fcntl(fd, F_GETFD);
        if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Runs in the started program's process until exec; reports a failed exec through the pipe.
[[noreturn]] void ExecProgram(const std::vector<char*>& paths, char* const* argv, int statusPipe,
                              int highestDescriptor) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    KeepDescriptorsFromChild(highestDescriptor);
    int error = ENOENT;
    for (char* path : paths) {
        execve(path, argv, environ);
        // Like execvp: a file that is not there lets the search go on; other failures end it,
        // but a denied file only after the rest of the path was tried.
        if (errno == EACCES) {
            error = EACCES;
        } else if (errno != ENOENT && errno != ENOTDIR && errno != ESTALE) {
            error = errno;
            break;
        }
    }
    ssize_t written;
    do written = write(statusPipe, &error, sizeof error);
    while (written < 0 && errno == EINTR);
    _exit(127);
}

// Waits until the started program ends or the deadline passes, and reaps it if it ended.
void AwaitEnd(pid_t program, const timespec& start) {
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
    if (pidfd >= 0) {
        for (;;) {
            const long left = ReadyWaitMilliseconds - MillisecondsSince(start);
            if (left <= 0) break;
            pollfd ended{pidfd, POLLIN, 0};
            const int ready = poll(&ended, 1, static_cast<int>(left));
            if (ready > 0) break;
            if (ready < 0 && errno != EINTR) break;
        }
        close(pidfd);
    } else {
        const timespec step{0, 2'000'000};
        while (MillisecondsSince(start) < ReadyWaitMilliseconds &&
               waitpid(program, nullptr, WNOHANG) == 0)
            nanosleep(&step, nullptr);
    }
    waitpid(program, nullptr, WNOHANG);
}

[[noreturn]] void RunIntermediate(const std::vector<char*>& paths, char* const* argv,
                                  const timespec& start, int highestDescriptor) {
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0) _exit(IntermediateFailed);
    const pid_t program = fork();
    if (program < 0) _exit(IntermediateFailed);
    if (program == 0) {
        close(status[0]);
        ExecProgram(paths, argv, status[1], highestDescriptor);
    }
    close(status[1]);
    int error = 0;
    ssize_t got;
    do got = read(status[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    close(status[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        waitpid(program, nullptr, 0);
        _exit(IntermediateFailed);
    }
    AwaitEnd(program, start);
    _exit(IntermediateStarted);
}

}  // namespace

bool SystemProgramStarter::StartProgram(const Text& commandLine) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);

    std::vector<std::string> words = SplitWords(commandLine.Bytes());
    if (words.empty()) return false;
    std::vector<std::string> candidates = CandidatePaths(words.front());

    // Everything the children need is made here, before fork.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> paths;
    for (std::string& candidate : candidates) paths.push_back(candidate.data());
    const long openMax = sysconf(_SC_OPEN_MAX);
    const int highestDescriptor =
        openMax > 0 && openMax < 65536 ? static_cast<int>(openMax) : 65536;

    const pid_t intermediate = fork();
    if (intermediate < 0) return false;
    if (intermediate == 0) RunIntermediate(paths, argv.data(), start, highestDescriptor);

    int status = 0;
    pid_t reaped;
    do reaped = waitpid(intermediate, &status, 0);
    while (reaped < 0 && errno == EINTR);
    return reaped == intermediate && WIFEXITED(status) &&
           WEXITSTATUS(status) == IntermediateStarted;
}

}  // namespace lingxi
