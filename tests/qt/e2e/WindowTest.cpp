// The window at start, as the window manager and the screen show it.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunningLingxi.h"

namespace lingxi::e2e {
namespace {

TEST(WindowAtStart, IsTheOneTitledWindowOfTheProgram) {
    RunningLingxi lingxi;
    const std::vector<WindowId> clients = lingxi.X().Clients();
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients.front(), lingxi.Window());
    EXPECT_EQ(lingxi.X().Title(lingxi.Window()), WindowTitle);
    EXPECT_EQ(lingxi.X().ProcessId(lingxi.Window()), lingxi.Program().Id());

    // Started from elsewhere, the program works in its own folder.
    namespace fs = std::filesystem;
    const fs::path folder = fs::canonical(fs::path(LINGXI_BINARY).parent_path());
    ASSERT_NE(fs::canonical(fs::current_path()), folder);
    const fs::path cwd = fs::path("/proc") / std::to_string(lingxi.Program().Id()) / "cwd";
    EXPECT_EQ(fs::read_symlink(cwd), folder);
}

struct Screen {
    int width;
    int height;
    int frameLeft;
    int frameTop;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

class WindowOnScreen : public testing::TestWithParam<Screen> {};

TEST_P(WindowOnScreen, HasAFixedClientAreaAndACentredFrame) {
    const Screen screen = GetParam();
    RunningLingxi lingxi(screen.width, screen.height);
    EXPECT_EQ(lingxi.Client().width, 268);
    EXPECT_EQ(lingxi.Client().height, 239);

    const std::optional<SizeLimits> limits = lingxi.X().SizeLimitsOf(lingxi.Window());
    ASSERT_TRUE(limits.has_value()) << "no minimum and maximum size: the window can be resized";
    EXPECT_EQ(limits->minWidth, 268);
    EXPECT_EQ(limits->minHeight, 239);
    EXPECT_EQ(limits->maxWidth, 268);
    EXPECT_EQ(limits->maxHeight, 239);

    const std::optional<Rect> frame = lingxi.X().FrameOnScreen(lingxi.Window());
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->x, screen.frameLeft);
    EXPECT_EQ(frame->y, screen.frameTop);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowOnScreen,
                         testing::Values(Screen{1024, 768, 375, 252}, Screen{800, 600, 263, 168}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(WindowAtStart, IsCentredOnThePrimaryMonitorWhereverItLies) {
    // Two monitors side by side, the primary one on the right and smaller than the other, so that
    // centring on the whole screen puts the window elsewhere in both directions.
    RunningLingxi lingxi(RunningLingxi::Options{
        .screenWidth = 1280 + 1024,
        .screenHeight = 1024,
        .monitors = {{"left", {0, 0, 1280, 1024}, false}, {"right", {1280, 0, 1024, 768}, true}},
    });
    const std::optional<Rect> frame = lingxi.X().FrameOnScreen(lingxi.Window());
    ASSERT_TRUE(frame.has_value());
    // Where the frame lies on a screen of the primary monitor's size alone (WindowOnScreen).
    EXPECT_EQ(frame->x, 1280 + 375);
    EXPECT_EQ(frame->y, 252);
}

// The inside of a box, within its 2-pixel sunken edge.
Rect InsideOf(const Rect& box) {
    return {box.x + 2, box.y + 2, box.width - 4, box.height - 4};
}

int PixelsOtherThan(const Picture& picture, Rgb colour) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (!(picture.At(x, y) == colour)) ++count;
    return count;
}

TEST(WindowAtStart, ShowsTwoEmptyBoxesInTheirColours) {
    RunningLingxi lingxi;
    const struct {
        Rect box;
        Rgb colour;
    } boxes[] = {{FirstBox, Green}, {SecondBox, Red}};
    for (const auto& [box, colour] : boxes) {
        SCOPED_TRACE("box at x " + std::to_string(box.x));
        EXPECT_EQ(PixelsOtherThan(lingxi.Grab(InsideOf(box)), colour), 0);
    }
}

TEST(WindowAtStart, TilesThePictureSoItsLeftEdgeRepeatsAtTheRight) {
    RunningLingxi lingxi;
    constexpr int PictureWidth = 263;
    const int strip = lingxi.Client().width - PictureWidth;
    ASSERT_GT(strip, 0);
    // Rows that no control covers: between the boxes and the labels, and below the labels.
    const Rect freeRows[] = {{0, 80, lingxi.Client().width, 24},
                             {0, 224, lingxi.Client().width, lingxi.Client().height - 224}};
    for (const Rect& rows : freeRows) {
        SCOPED_TRACE("rows from " + std::to_string(rows.y));
        const Picture seen = lingxi.Grab(rows);
        // A fill in one colour would match any strip; the picture has many colours.
        EXPECT_GE(CountColours(seen), 16u);
        EXPECT_TRUE(seen.Part({PictureWidth, 0, strip, rows.height}) ==
                    seen.Part({0, 0, strip, rows.height}));
    }
}

}  // namespace
}  // namespace lingxi::e2e
