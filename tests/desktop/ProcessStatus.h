#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace lingxi::e2e {

// The memory of a running process in KiB, as /proc shows it.
struct MemoryUse {
    long resident = 0;      // VmRSS
    long peakResident = 0;  // VmHWM
    long anonymous = 0;     // Anonymous of smaps_rollup: heap, stacks and other private data
};

MemoryUse MemoryOf(pid_t process);
// The descriptors the process holds open, each with what it leads to ("pipe:[4711]").
std::map<int, std::string> OpenDescriptors(pid_t process);
// The children of the process that have ended and were never reaped.
std::vector<pid_t> ZombieChildrenOf(pid_t process);

}  // namespace lingxi::e2e
