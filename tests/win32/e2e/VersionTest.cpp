// The version resource of lingxi.exe as the system reads it for Explorer's properties.
#include <gtest/gtest.h>

#include <string>

#include "TemporaryFolder.h"
#include "WinePrefix.h"

namespace lingxi::e2e {
namespace {

TEST(VersionResource, NamesTheProductItsVersionAndADescription) {
    TemporaryFolder folder;
    WinePrefix prefix(folder.Path());
    std::optional<std::string> output =
        prefix.Output(std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "VersionReader.exe",
                      {LINGXI_WINDOWS_PROGRAM}, std::chrono::seconds(60));
    ASSERT_TRUE(output.has_value()) << "the reader did not end well";
    std::string said = *output;
    // Windows ends the lines of a program's text output with CR LF.
    std::erase(said, '\r');
    EXPECT_NE(said.find("ProductName=问问灵犀\n"), std::string::npos) << said;
    EXPECT_NE(said.find("ProductVersion=2.0\n"), std::string::npos) << said;
    EXPECT_NE(said.find("FileVersion=2.0\n"), std::string::npos) << said;
    EXPECT_NE(said.find("FileDescription=问问灵犀："), std::string::npos) << said;
}

}  // namespace
}  // namespace lingxi::e2e
