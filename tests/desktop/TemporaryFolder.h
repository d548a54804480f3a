#pragma once

#include <filesystem>

namespace lingxi::e2e {

// A fresh folder for one test's files, removed with everything in it when the owner goes.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

}  // namespace lingxi::e2e
