// An X server that goes away under the running program.
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

// The signals whose default action writes a core dump: the program crashed.
bool IsCrashSignal(int signal) {
    switch (signal) {
        case SIGABRT:
        case SIGBUS:
        case SIGFPE:
        case SIGILL:
        case SIGQUIT:
        case SIGSEGV:
        case SIGSYS:
        case SIGTRAP:
        case SIGXCPU:
        case SIGXFSZ:
            return true;
        default:
            return false;
    }
}

struct ServerEnd {
    const char* name;
    int signal;
};

// Lets googletest print a parameter by its name alone.
void PrintTo(const ServerEnd& end, std::ostream* out) {
    *out << end.name;
}

class DisplayGone : public testing::TestWithParam<ServerEnd> {};

TEST_P(DisplayGone, EndsTheProgramWithoutACrash) {
    RunningLingxi lingxi;
    lingxi.EndDisplay(GetParam().signal);
    const std::optional<Ending> ending = lingxi.Program().AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "still running without a display";
    // Any exit passes and its code is only printed; an end by signal fails only for a signal that
    // writes a core dump, so being ended by SIGTERM or SIGKILL passes.
    if (ending->exited)
        std::cout << "exit code " << ending->code << "\n";
    else
        EXPECT_FALSE(IsCrashSignal(ending->signal)) << "ended by signal " << ending->signal;
    // Printed, not checked: what the program writes on losing the display is left for whoever
    // reads the log.
    std::cout << "standard error: " << lingxi.ErrorOutput();
}

// The server gets SIGTERM, which it can handle before going, or SIGKILL, which ends it at once.
INSTANTIATE_TEST_SUITE_P(Ends, DisplayGone,
                         testing::Values(ServerEnd{"ShutDown", SIGTERM},
                                         ServerEnd{"Killed", SIGKILL}),
                         [](const testing::TestParamInfo<ServerEnd>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lingxi::e2e
