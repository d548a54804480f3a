#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lingxi::e2e {

// The folders a desktop session gives its user (home, configuration, data, cache, runtime),
// made empty inside a test's own folder, and the environment that hands them to a program in
// place of the runner's: the programs a test starts read no setting of the person running it.
class PrivateHome {
  public:
    explicit PrivateHome(const std::filesystem::path& within);

    const std::filesystem::path& Home() const { return home; }
    // XDG_CONFIG_HOME: where a test puts the configuration a program should read.
    std::filesystem::path ConfigFolder() const { return home / ".config"; }

    // The whole environment of a program started in this home: HOME and the XDG folders,
    // `searchPath` as PATH, the C.UTF-8 locale, the sanitizers' settings of this run (so that a
    // report from a started program still reaches the run), and `added` ("NAME=value"), which
    // wins over all of these.
    std::vector<std::string> Environment(const std::string& searchPath,
                                         const std::vector<std::string>& added = {}) const;

  private:
    std::filesystem::path home;
};

// The system's own folders of programs, without any folder of the runner's.
inline constexpr char SystemSearchPath[] = "/usr/local/bin:/usr/bin:/bin";

// Replaces this process's whole environment; for a test program, before the toolkit starts.
void ReplaceOwnEnvironment(const std::vector<std::string>& environment);

}  // namespace lingxi::e2e
