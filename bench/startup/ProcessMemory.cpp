#include "ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace lingxi::bench {

namespace {

// A "Name:   1234 kB" line of /proc/<process>/status.
std::optional<long> StatusKib(pid_t process, std::string_view name) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with(name)) continue;
        std::istringstream fields(line.substr(name.size()));
        long kib = 0;
        if (fields >> kib) return kib;
    }
    return std::nullopt;
}

}  // namespace

std::optional<long> PeakResidentKib(pid_t process) {
    return StatusKib(process, "VmHWM:");
}

std::optional<long> AnonymousResidentKib(pid_t process) {
    return StatusKib(process, "RssAnon:");
}

std::optional<long long> ProcessorTicks(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string all;
    if (!std::getline(stat, all)) return std::nullopt;
    // The command name may hold spaces and parentheses: the fields after it start past the
    // last closing parenthesis, with the state as field 3; user and system time are 14 and 15.
    const std::size_t nameEnd = all.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(all.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number < 14; ++number)
        if (!(fields >> field)) return std::nullopt;
    long long user = 0;
    long long system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    return user + system;
}

}  // namespace lingxi::bench
