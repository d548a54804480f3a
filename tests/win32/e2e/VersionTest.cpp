// The version resource of lingxi.exe as the system reads it for Explorer's properties.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TemporaryFolder.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

TEST(VersionResource, NamesTheProductItsVersionAndADescription) {
    TemporaryFolder folder;
    EndWineSession();
    std::unique_ptr<ChildProcess> reader = StartUnderWine(
        std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "VersionReader.exe", nullptr,
        folder.Path() / "out", folder.Path() / "err", {LINGXI_WINDOWS_PROGRAM});
    const std::optional<Ending> ending = reader->AwaitEnd(std::chrono::seconds(60));
    EndWineSession();
    ASSERT_TRUE(ending.has_value() && ending->exited);
    EXPECT_EQ(ending->code, 0);
    std::ifstream out(folder.Path() / "out");
    std::string said(std::istreambuf_iterator<char>(out), {});
    // Windows ends the lines of a program's text output with CR LF.
    std::erase(said, '\r');
    EXPECT_NE(said.find("ProductName=问问灵犀\n"), std::string::npos) << said;
    EXPECT_NE(said.find("ProductVersion=2.0\n"), std::string::npos) << said;
    EXPECT_NE(said.find("FileVersion=2.0\n"), std::string::npos) << said;
    EXPECT_NE(said.find("FileDescription=问问灵犀："), std::string::npos) << said;
}

}  // namespace
}  // namespace lingxi::e2e
