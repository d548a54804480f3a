// The window as it opens: its title and place, the boxes' colours and the tiled picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "JpegDecode.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

struct Screen {
    int width;
    int height;
};

class OpenedWindow : public testing::TestWithParam<Screen> {};

// The outer rectangle of 274 x 264 lies where the centring formula puts it on the screen, which
// is Wine's desktop, and the client area inside the dialog frame and caption is 268 x 239. The
// frame is fixed: no edge to drag, and of the caption's buttons only the close button.
TEST_P(OpenedWindow, IsTitledCentredAndFixedWithItsClientSize) {
    const Screen screen = GetParam();
    WineLingxi lingxi(
        WineLingxi::Options{.screenWidth = screen.width, .screenHeight = screen.height});
    const std::optional<ListedTopWindow> window = lingxi.ListedWindow();
    ASSERT_TRUE(window.has_value()) << "no window titled " << WindowTitle;
    const int left = (screen.width - OuterWidth) / 2;
    const int top = (screen.height - OuterHeight) / 2;
    EXPECT_EQ(window->window.place, (Rect{left, top, OuterWidth, OuterHeight}));
    const Rect expected{left + FrameWidth, top + FrameWidth + CaptionHeight, ClientWidth,
                        ClientHeight};
    EXPECT_EQ(lingxi.Client(), expected)
        << "client at " << lingxi.Client().x << "," << lingxi.Client().y << " size "
        << lingxi.Client().width << "x" << lingxi.Client().height;

    // Along the caption's row, as the system's hit test names it: the frame's edge, which does
    // not resize, the window menu's icon, the caption, the close button, and the edge again.
    std::vector<int> codes;
    for (const CaptionPart& part : window->caption) codes.push_back(part.code);
    EXPECT_EQ(codes, (std::vector<int>{BorderHit, WindowMenuHit, CaptionHit, CloseHit, BorderHit}));
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenedWindow,
                         testing::Values(Screen{1024, 768}, Screen{800, 600}, Screen{1920, 1080}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The monitors' places, and which is primary, in a line that a failure shows.
std::string Described(const std::vector<Monitor>& monitors) {
    std::ostringstream text;
    for (const Monitor& monitor : monitors)
        text << " {" << monitor.place.x << "," << monitor.place.y << " " << monitor.place.width
             << "x" << monitor.place.height << (monitor.primary ? " primary}" : "}");
    return monitors.empty() ? " none" : text.str();
}

// Two monitors of different sizes, the primary one on the right of the X screen. The system puts
// its origin at the primary monitor's top-left corner, and the window opens centred on that
// monitor by its size alone, nothing of it on the other. Centred on the whole screen, the window
// would reach past the primary monitor's edge, or lie on the other monitor.
TEST(WindowOnTwoMonitors, OpensCentredOnThePrimaryOne) {
    const Monitor other{"left", {0, 0, 1280, 1024}, false};
    const Monitor primary{"right", {1280, 0, 1024, 768}, true};
    WineLingxi lingxi(WineLingxi::Options{
        .screenWidth = other.place.width + primary.place.width,
        .screenHeight = other.place.height,
        .monitors = {other, primary},
    });

    // As the system sees them: from the primary monitor's corner, here listed from left to right.
    const Point corner{primary.place.x, primary.place.y};
    const auto seen = [&](const Monitor& monitor) {
        return Rect{monitor.place.x - corner.x, monitor.place.y - corner.y, monitor.place.width,
                    monitor.place.height};
    };
    std::vector<Monitor> monitors = lingxi.ListMonitors();
    std::sort(monitors.begin(), monitors.end(), [](const Monitor& one, const Monitor& another) {
        return one.place.x < another.place.x;
    });
    ASSERT_EQ(Described(monitors), Described({{"", seen(other), false}, {"", seen(primary), true}}))
        << "the monitors as Wine sees them";

    const std::optional<ListedTopWindow> window = lingxi.ListedWindow();
    ASSERT_TRUE(window.has_value()) << "no window titled " << WindowTitle;
    const Rect centred{(primary.place.width - OuterWidth) / 2,
                       (primary.place.height - OuterHeight) / 2, OuterWidth, OuterHeight};
    EXPECT_EQ(window->window.place, centred)
        << "window at " << window->window.place.x << "," << window->window.place.y;
    EXPECT_FALSE(window->window.place.Overlaps(seen(other)));

    // On the X screen, the client area shows where the primary monitor puts it: the rows between
    // the boxes and the labels are the picture tiled from the client area's corner.
    const Rect clientOnScreen{corner.x + centred.x + FrameWidth,
                              corner.y + centred.y + FrameWidth + CaptionHeight, ClientWidth,
                              ClientHeight};
    const std::optional<Picture> picture =
        DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(picture.has_value());
    const Rect freeRows{0, BothBoxes.height, ClientWidth, Explanation.y - BothBoxes.height};
    EXPECT_TRUE(lingxi.X().Grab({clientOnScreen.x + freeRows.x, clientOnScreen.y + freeRows.y,
                                 freeRows.width, freeRows.height}) == Tiled(*picture, freeRows))
        << "the client area is not at " << clientOnScreen.x << "," << clientOnScreen.y
        << " on the X screen";
}

// At start each box is one plain field of its colour inside its sunken edge, the text band and
// the strips above and below it alike; everything else but the explanation's text is the
// picture tiled from the top-left corner, pixel for pixel as libjpeg decodes it, including the
// strip of its left edge repeated at the right.
TEST(Window, OpensWithPlainBoxesOverThePictureTiledPixelForPixel) {
    WineLingxi lingxi;
    const Picture shown = lingxi.GrabClient();

    const struct {
        Rect box;
        Rgb colour;
    } boxes[] = {{FirstBox, Green}, {SecondBox, Red}};
    for (const auto& [box, colour] : boxes) {
        int other = 0;
        for (int y = box.y + 2; y < box.y + box.height - 2; ++y)
            for (int x = box.x + 2; x < box.x + box.width - 2; ++x)
                if (!(shown.At(x, y) == colour)) ++other;
        EXPECT_EQ(other, 0) << "pixels not in the box's colour in the box at x " << box.x;
    }

    const std::optional<Picture> picture =
        DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Width(), 263);
    int compared = 0;
    int differing = 0;
    int stripDiffering = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if (BothBoxes.Contains(x, y) || AskButton.Contains(x, y) || Explanation.Contains(x, y))
                continue;
            const Rgb wanted = picture->At(x % picture->Width(), y % picture->Height());
            ++compared;
            if (shown.At(x, y) == wanted) continue;
            ++differing;
            if (x >= picture->Width()) ++stripDiffering;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels compared";
    EXPECT_EQ(stripDiffering, 0) << "in the strip at the right edge";
}

// The explanation is drawn engraved over the picture: its text in black over a white copy moved
// one pixel right and one down. The text is smoothed, so a stroke shows as pixels much darker
// than the picture beneath, and the copy as new pixels near white below and right of them.
TEST(Window, DrawsTheExplanationEngravedOverThePicture) {
    WineLingxi lingxi;
    const Picture shown = lingxi.Grab(Explanation);
    const std::optional<Picture> picture =
        DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(picture.has_value());
    const Picture beneath = picture->Part(Explanation);
    const auto brightness = [](Rgb pixel) { return pixel.red + pixel.green + pixel.blue; };
    const auto darkened = [&](int x, int y) {
        return brightness(beneath.At(x, y)) - brightness(shown.At(x, y)) >= 150;
    };
    const Rgb white{255, 255, 255};
    int dark = 0;
    int whiteCopy = 0;
    int whiteBelowRightOfDark = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            if (darkened(x, y)) ++dark;
            if (IsNear(shown.At(x, y), white, 16) && !IsNear(beneath.At(x, y), white, 16)) {
                ++whiteCopy;
                if (x > 0 && y > 0 && darkened(x - 1, y - 1)) ++whiteBelowRightOfDark;
            }
        }
    EXPECT_GE(dark, MinimumInk);
    EXPECT_GE(whiteCopy, MinimumInk);
    EXPECT_GE(whiteBelowRightOfDark, MinimumInk) << "white " << whiteCopy << ", dark " << dark;
}

}  // namespace
}  // namespace lingxi::e2e
