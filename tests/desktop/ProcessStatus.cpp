/*
 * Reads a process's state from Linux /proc. Memory figures come from the status and smaps_rollup
 * files. Open descriptors come from the links in its fd folder. Unreaped children come from a scan
 * of every process's stat line. Each call reads afresh and returns a snapshot. A missing field
 * gives -1, and an unreadable folder gives an empty result.
 */
#include "ProcessStatus.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lingxi::e2e {

namespace {

// The number after "name:" in a /proc file of "name: value kB" lines; -1 when it is missing.
long FieldOf(const std::filesystem::path& file, const std::string& name) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
    return -1;
}

std::filesystem::path ProcFolder(pid_t process) {
    return std::filesystem::path("/proc") / std::to_string(process);
}

}  // namespace

MemoryUse MemoryOf(pid_t process) {
    const std::filesystem::path folder = ProcFolder(process);
    return {FieldOf(folder / "status", "VmRSS"), FieldOf(folder / "status", "VmHWM"),
            FieldOf(folder / "smaps_rollup", "Anonymous")};
}

std::map<int, std::string> OpenDescriptors(pid_t process) {
    std::map<int, std::string> open;
    std::error_code error;
    // The error-code form ends the loop without throwing when the folder is gone.
    for (const auto& entry :
         std::filesystem::directory_iterator(ProcFolder(process) / "fd", error)) {
        // A descriptor closed while we look leads nowhere.
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        // Each entry's name is its descriptor number.
        if (!error) open[std::stoi(entry.path().filename().string())] = target.string();
    }
    return open;
}

std::vector<pid_t> ZombieChildrenOf(pid_t process) {
    std::vector<pid_t> zombies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream statFile(entry.path() / "stat");
        std::string stat;
        // A process that ends during the scan yields no line and is skipped.
        if (!std::getline(statFile, stat)) continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos) continue;
        std::istringstream rest(stat.substr(nameEnd + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == process && state == 'Z')
            zombies.push_back(static_cast<pid_t>(std::stol(stat)));
    }
    return zombies;
}

}  // namespace lingxi::e2e
