/*
 * Makes a uniquely named folder under the system temporary directory with mkdtemp, and removes it
 * with all its contents when the object is destroyed.
 */
#include "TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace lingxi::e2e {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lingxi-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Errors during removal are dropped, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace lingxi::e2e
