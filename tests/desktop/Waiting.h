#pragma once

#include <chrono>
#include <thread>

namespace lingxi::e2e {

// Long enough for a slow machine, short enough that a fault ends the test.
constexpr std::chrono::milliseconds PatientLimit{15000};
// How long a program may take to put up its first window: Wine starting its own processes, or a
// loaded machine with a cold disk cache, can take longer than PatientLimit. How fast the program
// starts is measured by the benchmarks, not here.
constexpr std::chrono::milliseconds StartLimit{60000};

// Asks `condition` again and again until it holds or `limit` has passed; says whether it held.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = PatientLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace lingxi::e2e
