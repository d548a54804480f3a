// A start where no display can be opened fails cleanly.
#include <gtest/gtest.h>

#include <filesystem>

#include "ChildProcess.h"
#include "PrivateHome.h"
#include "TemporaryFolder.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

struct MissingDisplay {
    const char* name;
    std::vector<std::string> setting;  // added to a private environment, which has no display
};

void PrintTo(const MissingDisplay& display, std::ostream* out) {
    *out << display.name;
}

class StartWithoutDisplay : public testing::TestWithParam<MissingDisplay> {};

TEST_P(StartWithoutDisplay, ExitsWith255AndSaysWhy) {
    // With that socket present, the NoServer case would reach a running server.
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X999")) << "display :999 is in use";
    TemporaryFolder folder;
    const std::filesystem::path errors = folder.Path() / "errors";
    // The private home gives an environment with no display of its own; only the case's setting is
    // added to it.
    const PrivateHome home(folder.Path());
    ChildProcess program(ChildProcess::Options{
        .arguments = {LINGXI_BINARY},
        .environment = home.Environment(SystemSearchPath, GetParam().setting),
        .errorPath = errors.string(),
    });
    // No value means the program was still running when the limit passed.
    const std::optional<Ending> ending = program.AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "still running";
    EXPECT_TRUE(ending->exited) << "ended by signal " << ending->signal;
    EXPECT_EQ(ending->code, 255);
    // The program must say why on standard error, not only exit.
    EXPECT_GT(std::filesystem::file_size(errors), 0u) << "nothing on standard error";
}

// One case sets no DISPLAY at all; the other names a display with no server behind it.
INSTANTIATE_TEST_SUITE_P(Displays, StartWithoutDisplay,
                         testing::Values(MissingDisplay{"Unset", {}},
                                         MissingDisplay{"NoServer", {"DISPLAY=:999"}}),
                         [](const testing::TestParamInfo<MissingDisplay>& info) {
                             // The test names are the cases' names, Unset and NoServer.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lingxi::e2e
