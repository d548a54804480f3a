// A start whose window cannot be made: an error box without an owner, titled and worded as the
// program's texts say on a Chinese and on a Western system, and after its OK the program ends
// with exit code -1 without running its exit hook. The program here is the program's own
// start-up with the tests' routines (standins/FailedStart.cpp), whose exit hook leaves a mark.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Waiting.h"
#include "WindowList.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

const std::string FailureText = "载入启动窗口失败";

std::u16string Wide(const std::string& utf8) {
    return WideFromGbk(GbkFromUtf8Text(utf8));
}

// The stand-in program in a folder of the test's own, where its exit hook leaves its mark.
class StartUpRoutines {
  public:
    explicit StartUpRoutines(CodePage codePage)
        : desktop(1024, 768, folder.Path(), Management::Unmanaged),
          x(desktop.DisplayName()),
          prefix(folder.Path(), codePage),
          programFolder(folder.Path() / "program") {
        prefix.UseWineDesktop(1024, 768);
        std::filesystem::create_directories(programFolder);
        std::filesystem::copy_file(
            std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "FailedStart.exe",
            programFolder / "FailedStart.exe");
    }

    std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments) {
        return prefix.Start(programFolder / "FailedStart.exe", &desktop, folder.Path() / "out",
                            ErrorFile(), arguments);
    }
    // The active window titled as the program's, once there is one.
    std::optional<ListedTopWindow> AwaitActiveWindow(unsigned& codePage) {
        std::optional<ListedTopWindow> active;
        if (!WinePrefix::AwaitWineDesktop(x)) return active;
        WaitUntil(
            [&] {
                const std::optional<WindowListing> listing = ListWindows(prefix, desktop);
                if (!listing) return false;
                codePage = listing->codePage;
                const ListedTopWindow* found =
                    FindTitled(listing->windows, WideFromGbk(GbkFromUtf8Text(WindowTitle)));
                if (found != nullptr && found->foreground) active = *found;
                return active.has_value();
            },
            StartLimit);
        return active;
    }
    bool ExitHookRan() const { return std::filesystem::exists(programFolder / "exit-hook-ran"); }
    std::filesystem::path ErrorFile() const { return folder.Path() / "err"; }

    TemporaryFolder folder;
    VirtualDesktop desktop;
    XConnection x;
    WinePrefix prefix;
    std::filesystem::path programFolder;
};

class FailedStart : public testing::TestWithParam<CodePage> {};

TEST_P(FailedStart, ShowsTheErrorBoxThenEndsWithMinusOneWithoutTheExitHook) {
    StartUpRoutines routines(GetParam());
    std::unique_ptr<ChildProcess> program = routines.Start({});

    unsigned codePage = 0;
    const std::optional<ListedTopWindow> box = routines.AwaitActiveWindow(codePage);
    ASSERT_TRUE(box.has_value()) << "no active error box";
    EXPECT_TRUE(program->IsRunning()) << "the program did not wait for the box";
    EXPECT_EQ(codePage, GetParam() == CodePage::Chinese936 ? 936U : 1252U);

    // The box's wording and its single button.
    int wordings = 0;
    int buttons = 0;
    for (const ListedWindow& child : box->children) {
        if (child.text == Wide(FailureText)) ++wordings;
        if (child.className == "Button") ++buttons;
    }
    EXPECT_EQ(wordings, 1) << "the box does not say the window could not be loaded";
    EXPECT_EQ(buttons, 1);

    routines.x.PressKeys({XK_Return});
    const std::optional<Ending> ending = program->AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value() && ending->exited);
    EXPECT_EQ(ending->code, 255) << "not -1";
    EXPECT_FALSE(routines.ExitHookRan());
    std::ifstream errors(routines.ErrorFile());
    const std::string said(std::istreambuf_iterator<char>(errors), {});
    EXPECT_NE(said.find("lingxi: "), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Systems, FailedStart,
                         testing::Values(CodePage::Chinese936, CodePage::Western1252),
                         [](const testing::TestParamInfo<CodePage>& info) {
                             return info.param == CodePage::Chinese936 ? "CodePage936"
                                                                       : "CodePage1252";
                         });

// The same start-up with a window that opens: the exit hook runs at the normal end and leaves
// its mark, so the mark's absence above means the hook did not run.
TEST(FailedStartControl, TheSameStartUpRunsTheExitHookAfterANormalEnd) {
    StartUpRoutines routines(CodePage::Western1252);
    std::unique_ptr<ChildProcess> program = routines.Start({"open"});
    unsigned codePage = 0;
    ASSERT_TRUE(routines.AwaitActiveWindow(codePage).has_value()) << "no active window";
    routines.x.PressKeys({XK_Escape});
    const std::optional<Ending> ending = program->AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value() && ending->exited);
    EXPECT_EQ(ending->code, 0);
    EXPECT_TRUE(routines.ExitHookRan());
}

}  // namespace
}  // namespace lingxi::e2e
