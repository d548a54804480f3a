// A start whose window cannot be made: an error box without an owner, and after its OK the
// program ends with exit code -1 without running its exit hook.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

TEST(FailedStart, ShowsAnErrorBoxThenEndsWithMinusOne) {
    TemporaryFolder folder;
    VirtualDesktop desktop(1024, 768, folder.Path());
    XConnection x(desktop.DisplayName());
    EndWineSession();
    const std::filesystem::path programFolder = folder.Path() / "program";
    std::filesystem::create_directories(programFolder);
    std::filesystem::copy_file(std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "FailedStart.exe",
                               programFolder / "FailedStart.exe");
    std::unique_ptr<ChildProcess> program = StartUnderWine(
        programFolder / "FailedStart.exe", &desktop, folder.Path() / "out", folder.Path() / "err");

    WindowId box = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (WindowId candidate : x.Clients())
                if (x.Title(candidate) == WindowTitle) box = candidate;
            return box != 0 && x.ActiveWindow() == box;
        },
        std::chrono::milliseconds(60000)))
        << "no active error box";
    EXPECT_TRUE(program->IsRunning()) << "the program did not wait for the box";

    x.PressKeys({XK_Return});
    const std::optional<Ending> ending = program->AwaitEnd(std::chrono::seconds(20));
    ASSERT_TRUE(ending.has_value() && ending->exited);
    EXPECT_EQ(ending->code, 255) << "not -1";
    EXPECT_FALSE(std::filesystem::exists(programFolder / "exit-hook-ran"));
    std::ifstream errors(folder.Path() / "err");
    const std::string said(std::istreambuf_iterator<char>(errors), {});
    EXPECT_NE(said.find("lingxi: "), std::string::npos) << said;
    program.reset();
    EndWineSession();
}

}  // namespace
}  // namespace lingxi::e2e
