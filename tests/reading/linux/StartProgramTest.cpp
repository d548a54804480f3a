#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ProgramStarter.h"

namespace lingxi {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long the starter waits at most for the program it started to end.
constexpr long ReadyWait = 1000;
// Beyond the wait, what a loaded machine may take to fork, start the shell, end the wait and
// reap: a few milliseconds when idle, a few scheduler slices when every processor is busy. A
// starter that waited for a hanging program's end would not come back at all.
constexpr long StartAllowance = 500;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteProgram(const fs::path& path, const std::string& body, fs::perms perms) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, perms);
}

bool HasChildren() {
    errno = 0;
    return !(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
}

// Waits until the process has ended: it is gone, or a zombie waiting for whoever reaps it.
bool HasEnded(pid_t pid) {
    const fs::path status = fs::path("/proc") / std::to_string(pid) / "stat";
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    for (;;) {
        const std::string line = ReadFile(status);
        // The state follows the command's name, which is in parentheses.
        const std::size_t nameEnd = line.rfind(')');
        if (line.empty() || (nameEnd != std::string::npos && line.compare(nameEnd, 3, ") Z") == 0))
            return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Small real programs in a folder of their own, put first on PATH.
class StartProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("lingxi-start-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const auto exec = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
        WriteProgram(folder / "record",
                     "for word in \"$@\"; do echo \"$word\"; done > \"" +
                         (folder / "args").string() + "\"\n",
                     exec);
        WriteProgram(folder / "hang",
                     "echo $$ > \"" + (folder / "pid").string() + "\"\nexec /bin/sleep 1000\n",
                     exec);
        WriteProgram(folder / "noexec", "exit 0\n", fs::perms::owner_read | fs::perms::owner_write);
        oldPath = std::getenv("PATH");
        setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        const std::string pid = ReadFile(folder / "pid");
        if (!pid.empty()) kill(std::stoi(pid), SIGKILL);
        fs::remove_all(folder);
    }

    // Milliseconds that StartProgram took, and its result.
    std::pair<long, bool> Start(std::string_view line) {
        const auto before = Clock::now();
        const bool started = starter.StartProgram(Text::FromBytes(line));
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before);
        return {static_cast<long>(took.count()), started};
    }

    fs::path folder;
    std::string oldPath;
    SystemProgramStarter starter;
};

TEST_F(StartProgramTest, RunsTheFirstWordWithTheRestAsArgumentsAndWaitsForItsEnd) {
    const auto [took, started] = Start("record  http://host/ two\tthree");
    EXPECT_TRUE(started);
    // The wait lasted until the program ended, so its output is complete, and not the full second.
    EXPECT_EQ(ReadFile(folder / "args"), "http://host/\ntwo\nthree\n");
    EXPECT_LT(took, ReadyWait);
    EXPECT_FALSE(HasChildren()) << "a zombie was left behind";
}

TEST_F(StartProgramTest, StopsWaitingForAProgramThatNeverEndsAndLeaksNoDescriptor) {
    // Descriptors of ours that a careless start would hand down.
    const int open = ::open("/dev/null", O_RDONLY);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);

    const auto [took, started] = Start("hang");
    EXPECT_TRUE(started);
    EXPECT_GE(took, ReadyWait - 50);
    EXPECT_LT(took, ReadyWait + StartAllowance);
    EXPECT_FALSE(HasChildren()) << "the started program must not stay our child";

    const std::string pid = ReadFile(folder / "pid");
    ASSERT_FALSE(pid.empty());
    const fs::path fds = fs::path("/proc") / pid.substr(0, pid.find('\n')) / "fd";
    ASSERT_TRUE(fs::exists(fds));
    for (const auto& entry : fs::directory_iterator(fds)) {
        EXPECT_LE(std::stoi(entry.path().filename().string()), 2)
            << "descriptor leaked: " << entry.path() << " -> " << fs::read_symlink(entry.path());
    }
    close(open);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

TEST_F(StartProgramTest, FailsSilentlyWhenNothingCanBeStarted) {
    for (const std::string_view line : {"lingxi-no-such-program http://host/", "noexec", "", "   ",
                                        "/nonexistent/folder/program"}) {
        const auto [took, started] = Start(line);
        EXPECT_FALSE(started) << "\"" << line << "\"";
        // Nothing runs, so there is nothing to wait for.
        EXPECT_LT(took, ReadyWait) << "\"" << line << "\"";
    }
    EXPECT_FALSE(HasChildren());
}

TEST_F(StartProgramTest, LeavesNoZombieWhenTheProgramEndsLongAfterTheWait) {
    const auto [took, started] = Start("hang");
    ASSERT_TRUE(started);
    static_cast<void>(took);
    const std::string pidText = ReadFile(folder / "pid");
    const pid_t pid = std::stoi(pidText);
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    // Once it has ended, whoever reaps it, it is not us: had it stayed our child, it would now
    // be our zombie.
    EXPECT_TRUE(HasEnded(pid)) << "the program outlived SIGKILL";
    EXPECT_FALSE(HasChildren());
}

}  // namespace
}  // namespace lingxi
