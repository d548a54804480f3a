#include <gtest/gtest.h>
#include <windows.h>

#include "TickCounter.h"

namespace lingxi {
namespace {

TEST(WindowsTickCounter, ReadsTheSystemsMillisecondsSinceStart) {
    SystemTickCounter ticks;
    for (int round = 0; round < 3; ++round) {
        const DWORD before = GetTickCount();
        const std::uint32_t read = ticks.Milliseconds();
        const DWORD after = GetTickCount();
        // Counted from before, so that a wrap of the counter in between does no harm.
        EXPECT_LE(read - before, after - before);
        Sleep(20);
    }
}

}  // namespace
}  // namespace lingxi
