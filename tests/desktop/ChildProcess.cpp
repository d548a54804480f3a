#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace lingxi::e2e {

namespace {

constexpr auto PollStep = std::chrono::milliseconds(10);
constexpr auto PoliteEndLimit = std::chrono::seconds(3);

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child until exec; only async-signal-safe calls.
[[noreturn]] void BecomeProgram(char* const* argv, char* const* envp, const char* outputPath,
                                const char* errorPath, int passedDescriptor) {
    setpgid(0, 0);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const int input = open("/dev/null", O_RDONLY);
    const int output = open(outputPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int error = open(errorPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (input < 0 || output < 0 || error < 0) _exit(126);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(error, STDERR_FILENO);
    // The program gets the three standard streams, not second copies of them.
    for (const int opened : {input, output, error})
        if (opened > STDERR_FILENO) close(opened);
    if (passedDescriptor >= 0) fcntl(passedDescriptor, F_SETFD, 0);
    execvpe(argv[0], argv, envp);
    _exit(127);
}

Ending EndingOf(const siginfo_t& info) {
    if (info.si_code == CLD_EXITED) return {true, info.si_status, 0};
    return {false, 0, info.si_status};
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
    std::vector<std::string> arguments = options.arguments;
    std::vector<std::string> environment = options.environment;
    if (arguments.empty()) throw std::invalid_argument("no program to start");
    const std::vector<char*> argv = NullTerminated(arguments);
    const std::vector<char*> envp = NullTerminated(environment);
    id = fork();
    if (id < 0) throw std::runtime_error("fork failed");
    if (id == 0)
        BecomeProgram(argv.data(), envp.data(), options.outputPath.c_str(),
                      options.errorPath.c_str(), options.passedDescriptor);
    // Also here, so that the group exists before the first kill of it.
    setpgid(id, id);
}

std::optional<Ending> ChildProcess::AwaitEnd(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ending) {
        // The program stays a zombie until the destructor, so its group id cannot be reused
        // by another process while we may still signal the group.
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == id) {
            ending = EndingOf(info);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(PollStep);
    }
    return ending;
}

void ChildProcess::Signal(int number) {
    if (IsRunning()) kill(id, number);
}

ChildProcess::~ChildProcess() {
    if (!ending) {
        kill(-id, SIGTERM);
        AwaitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(PoliteEndLimit));
    }
    // Whatever the program left running in its group goes too.
    kill(-id, SIGKILL);
    while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace lingxi::e2e
