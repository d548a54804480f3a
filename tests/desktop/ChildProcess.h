#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lingxi::e2e {

// How a child process ended.
struct Ending {
    bool exited = false;  // true: ended by exit with `code`; false: ended by `signal`
    int code = 0;
    int signal = 0;
};

// A program the tests start: it runs in a process group of its own, and the owner kills that
// group and reaps the program when it goes, so no test leaves a process or a zombie behind.
class ChildProcess {
  public:
    struct Options {
        std::vector<std::string> arguments;    // the first names the program, searched on PATH
        std::vector<std::string> environment;  // the whole environment, "NAME=value"
        std::string outputPath = "/dev/null";  // standard output
        std::string errorPath = "/dev/null";   // standard error
        int passedDescriptor = -1;             // handed on under the same number
    };

    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id; }
    // How the program ended, once it has; nothing while it still runs after `limit`.
    std::optional<Ending> AwaitEnd(std::chrono::milliseconds limit);
    bool IsRunning() { return !AwaitEnd(std::chrono::milliseconds(0)).has_value(); }
    // Sends the signal to the program alone, while it runs.
    void Signal(int number);

  private:
    pid_t id = -1;
    std::optional<Ending> ending;
};

}  // namespace lingxi::e2e
