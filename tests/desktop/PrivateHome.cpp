#include "PrivateHome.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace lingxi::e2e {

namespace {

// Settings of the test run itself, not of anyone's desktop: where the sanitizers write their
// reports and what they suppress.
constexpr const char* RunSettings[] = {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"};

std::string NameOf(const std::string& variable) {
    return variable.substr(0, variable.find('='));
}

// NAME=value, built by appending: g++ 12's optimiser warns of an overlap in
// "literal" + std::string that cannot happen (GCC bug 105329).
std::string Variable(std::string_view name, std::string_view value) {
    std::string variable(name);
    variable += '=';
    variable += value;
    return variable;
}

}  // namespace

PrivateHome::PrivateHome(const std::filesystem::path& within) : home(within / "home") {
    namespace fs = std::filesystem;
    for (const char* folder : {".config", ".local/share", ".cache", "runtime"})
        fs::create_directories(home / folder);
    // A session's runtime folder is private to its user; the toolkit warns of any other.
    fs::permissions(home / "runtime", fs::perms::owner_all);
}

std::vector<std::string> PrivateHome::Environment(const std::string& searchPath,
                                                  const std::vector<std::string>& added) const {
    std::vector<std::string> environment = {
        Variable("HOME", home.string()),
        Variable("XDG_CONFIG_HOME", ConfigFolder().string()),
        Variable("XDG_DATA_HOME", (home / ".local/share").string()),
        Variable("XDG_CACHE_HOME", (home / ".cache").string()),
        Variable("XDG_RUNTIME_DIR", (home / "runtime").string()),
        Variable("PATH", searchPath),
        "LANG=C.UTF-8",
        "LC_ALL=C.UTF-8",
    };
    for (const char* name : RunSettings)
        if (const char* value = std::getenv(name))
            environment.push_back(Variable(name, value));
    for (const std::string& variable : added) {
        const std::string name = NameOf(variable);
        std::erase_if(environment, [&](const std::string& other) { return NameOf(other) == name; });
        environment.push_back(variable);
    }
    return environment;
}

void ReplaceOwnEnvironment(const std::vector<std::string>& environment) {
    if (clearenv() != 0) throw std::runtime_error("cannot clear the environment");
    for (const std::string& variable : environment) {
        const std::size_t equals = variable.find('=');
        if (equals == std::string::npos ||
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1) != 0)
            throw std::runtime_error("cannot set " + variable);
    }
}

}  // namespace lingxi::e2e
