#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ProgramStarter.h"

namespace lingxi {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The stand-in program sits beside this test program, where the search for a program given
// without a folder looks first.
constexpr std::string_view StandIn = "lingxi-stand-in";

// How long the starter waits at most for the program it started to become ready.
constexpr long ReadyWait = 1000;
// Beyond the wait, what a loaded machine may take to start a process under Wine and end the
// wait. A starter that waited for a program's end would not come back at all.
constexpr long StartAllowance = 2000;
// Starting a process under Wine on a loaded machine may take longer than the whole wait; of a
// few starts of a program that becomes ready at once, one comes back before the wait runs out
// unless the starter always waits it out.
constexpr int QuickStartTries = 5;
// Polls of 50 ms for what a started stand-in writes: 15 s, long enough for a loaded machine.
constexpr int PatientPolls = 300;

// A handle the test opened, closed when it goes.
struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Whether this process holds a handle, other than the one given, of the given process or of one
// of its threads: every handle value the system may have handed out is asked.
bool HoldsHandleOf(DWORD processId, HANDLE besides) {
    EXPECT_NE(processId, 0u);
    constexpr std::uintptr_t HighestHandle = 1u << 16;
    for (std::uintptr_t value = 4; value < HighestHandle; value += 4) {
        const auto handle = reinterpret_cast<HANDLE>(value);
        if (handle == besides) continue;
        if (GetProcessId(handle) == processId) {
            ADD_FAILURE() << "a handle of the started process is open: " << value;
            return true;
        }
        if (GetThreadId(handle) != 0 && GetProcessIdOfThread(handle) == processId) {
            ADD_FAILURE() << "a handle of the started process's thread is open: " << value;
            return true;
        }
    }
    return false;
}

// Each test's stand-in writes to a file of the test's own; whatever it started is ended after.
class WindowsStartProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("lingxi-start-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(folder);
        record = folder / "record";
        SetEnvironmentVariableA("LINGXI_STAND_IN_RECORD", record.string().c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableA("LINGXI_STAND_IN_RECORD", nullptr);
        EndStandIn();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Milliseconds that StartProgram took, and its result.
    std::pair<long, bool> Start(std::string_view line) {
        const auto before = Clock::now();
        const bool started = starter.StartProgram(Text::FromBytes(line));
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before);
        return {static_cast<long>(took.count()), started};
    }

    // The fewest milliseconds of up to QuickStartTries starts of `line`, stopping at the first
    // that comes back before the wait runs out, with whether every start succeeded; the
    // stand-in of each start but the last is ended.
    std::pair<long, bool> QuickestStart(std::string_view line) {
        long quickest = 0;
        bool allStarted = true;
        for (int start = 0; start < QuickStartTries; ++start) {
            if (start > 0) EndStandIn();
            const auto [took, started] = Start(line);
            allStarted = allStarted && started;
            quickest = start == 0 ? took : std::min(quickest, took);
            if (quickest < ReadyWait) break;
        }
        return {quickest, allStarted};
    }

    // The running stand-in, known by the process id it wrote down; null when it is not there.
    OwnedHandle OpenStandIn() {
        const std::string pid = ReadFile(record);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return {};
        return OwnedHandle(
            OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                        static_cast<DWORD>(std::stoul(pid))));
    }

    void EndStandIn() {
        if (const OwnedHandle process = OpenStandIn()) {
            TerminateProcess(process.get(), 0);
            WaitForSingleObject(process.get(), 5000);
        }
        std::error_code ignored;
        fs::remove(record, ignored);
    }

    fs::path folder;
    fs::path record;
    SystemProgramStarter starter;
};

TEST_F(WindowsStartProgramTest, PassesTheWholeCommandLine) {
    const std::string line = std::string(StandIn) + " record  http://host/ two\tthree";
    const auto [took, started] = QuickestStart(line);
    EXPECT_TRUE(started);
    // The wait ended with the program's end, not with its limit.
    EXPECT_LT(took, ReadyWait);
    // The stand-in may still be writing when the wait for its readiness ends.
    for (int i = 0; i < PatientPolls && ReadFile(record) != line; ++i) Sleep(50);
    EXPECT_EQ(ReadFile(record), line);
}

TEST_F(WindowsStartProgramTest, WaitsUntilTheProgramIsReadyNotUntilItEndsAndKeepsNoHandle) {
    const auto [took, started] = QuickestStart(std::string(StandIn) + " idle");
    EXPECT_TRUE(started);
    EXPECT_LT(took, ReadyWait);
    for (int i = 0; i < PatientPolls && ReadFile(record).empty(); ++i) Sleep(50);
    const OwnedHandle process = OpenStandIn();
    ASSERT_NE(process, nullptr) << "the stand-in did not start";
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the stand-in should still be waiting for input";
    EXPECT_FALSE(HoldsHandleOf(GetProcessId(process.get()), process.get()));
}

TEST_F(WindowsStartProgramTest, StopsWaitingForAProgramThatNeverBecomesReady) {
    const auto [took, started] = Start(std::string(StandIn) + " busy");
    EXPECT_TRUE(started);
    EXPECT_GE(took, ReadyWait - 50);
    EXPECT_LT(took, ReadyWait + StartAllowance);
    const OwnedHandle process = OpenStandIn();
    ASSERT_NE(process, nullptr) << "the stand-in did not start";
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_FALSE(HoldsHandleOf(GetProcessId(process.get()), process.get()));
}

TEST_F(WindowsStartProgramTest, FailsSilentlyWhenNothingCanBeStarted) {
    for (const std::string_view line : {"lingxi-no-such-program http://host/", "", "   ",
                                        "C:\\nonexistent\\folder\\program.exe"}) {
        const auto [took, started] = Start(line);
        EXPECT_FALSE(started) << "\"" << line << "\"";
        // Nothing runs, so there is nothing to wait for.
        EXPECT_LT(took, ReadyWait) << "\"" << line << "\"";
    }
}

}  // namespace
}  // namespace lingxi
