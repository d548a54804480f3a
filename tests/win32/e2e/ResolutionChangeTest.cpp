// The Windows program's window icons at the screen's resolution, and the whole window on a move
// to a screen of another resolution. The system keeps an icon to the process that made it, and
// Wine never tells a window it moved to another resolution, so the program here is its own
// start-up with a routine that reads the window from inside and then tells it it moved, as
// Windows does (standins/ResolutionMoves.cpp). Each case starts in a Wine prefix at one of the
// resolutions the scaling tests run at and moves on from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "IconFileImage.h"
#include "JpegDecode.h"
#include "ScaledLayout.h"
#include "ScaledPicture.h"
#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

struct WindowIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> colour;  // blue, green, red, alpha a pixel, top row first
    std::vector<bool> transparent;
};

struct Control {
    Rect place;
    int fontHeight = 0;
};

// One report of the stand-in: the window at one resolution.
struct WindowState {
    int dpi = 0;
    std::optional<Rect> suggested;
    Rect window;
    int clientWidth = 0;
    int clientHeight = 0;
    std::multimap<std::string, Control> controls;  // by lower-case class name
    int largeIconSize = 0;                         // the system's, at the resolution
    int smallIconSize = 0;
    std::optional<WindowIcon> big;
    std::optional<WindowIcon> small;
    // The 32 x 32 icon file as the system loads it at the small size.
    std::optional<WindowIcon> systemSmall;
    bool complete = false;
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::optional<WindowIcon> ParseIcon(std::istringstream& words) {
    WindowIcon icon;
    std::string colour;
    std::string mask;
    if (!(words >> icon.width >> icon.height >> colour >> mask)) return std::nullopt;
    for (std::size_t at = 0; at + 1 < colour.size(); at += 2)
        icon.colour.push_back(
            static_cast<std::uint8_t>(std::stoi(colour.substr(at, 2), nullptr, 16)));
    for (char bit : mask) icon.transparent.push_back(bit == '1');
    return icon;
}

std::vector<WindowState> ReadStates(const std::filesystem::path& file) {
    std::vector<WindowState> states;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "state") {
            states.emplace_back();
            words >> states.back().dpi;
        }
        if (states.empty()) continue;
        WindowState& state = states.back();
        if (word == "suggested") {
            Rect place;
            words >> place.x >> place.y >> place.width >> place.height;
            state.suggested = place;
        }
        if (word == "window")
            words >> state.window.x >> state.window.y >> state.window.width >> state.window.height;
        if (word == "client") words >> state.clientWidth >> state.clientHeight;
        if (word == "control") {
            std::string name;
            Control control;
            words >> name >> control.place.x >> control.place.y >> control.place.width >>
                control.place.height >> control.fontHeight;
            state.controls.emplace(Lower(name), control);
        }
        if (word == "icon-sizes") words >> state.largeIconSize >> state.smallIconSize;
        if (word == "icon") {
            std::string which;
            words >> which;
            if (which == "big") state.big = ParseIcon(words);
            if (which == "small") state.small = ParseIcon(words);
            if (which == "reference-small") state.systemSmall = ParseIcon(words);
        }
        if (word == "end") state.complete = true;
    }
    if (!states.empty() && !states.back().complete) states.pop_back();
    return states;
}

std::vector<unsigned char> StandInBytes() {
    std::ifstream in(std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "ResolutionMoves.exe",
                     std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// How many pixels of the window's icon differ from the wanted one, in colour or in mask.
int DifferingPixels(const WindowIcon& shown, const std::vector<std::uint8_t>& colour,
                    const std::vector<bool>& transparent) {
    if (shown.colour.size() != colour.size() || shown.transparent.size() != transparent.size())
        return static_cast<int>(transparent.size());
    int differing = 0;
    for (std::size_t pixel = 0; pixel < transparent.size(); ++pixel) {
        bool same = shown.transparent[pixel] == transparent[pixel];
        for (std::size_t channel = 0; channel < 4; ++channel)
            same = same && shown.colour[4 * pixel + channel] == colour[4 * pixel + channel];
        differing += same ? 0 : 1;
    }
    return differing;
}

const std::filesystem::path Assets = LINGXI_ASSET_DIR;
// The 32 x 32, 256-colour icon of the window at 96 DPI, and the set drawn at every size.
const std::filesystem::path ClassicIcon = Assets / "lingxi.ico";
const std::filesystem::path IconSet = Assets / "lingxi-full.ico";

// The window's icon at the size the system gives for the resolution, and drawn from the art at
// that size: at 96 DPI the 32 x 32, 256-colour icon, whose one image the system scales to the
// small size; elsewhere the icon set's image of that size, never a smaller one stretched.
void ExpectIconDrawnAtItsSize(const std::optional<WindowIcon>& shown, int size, int dpi,
                              const std::optional<WindowIcon>& systemScaledClassic) {
    ASSERT_TRUE(shown.has_value()) << "the window has no such icon";
    EXPECT_EQ(shown->width, size);
    EXPECT_EQ(shown->height, size);
    const std::filesystem::path& file = dpi == BaseDpi ? ClassicIcon : IconSet;
    if (const std::optional<IconFileImage> art = ReadIconFileImage(file, size)) {
        EXPECT_EQ(DifferingPixels(*shown, art->colour, art->transparent), 0)
            << "not the " << size << "-pixel image of " << file.filename();
        return;
    }
    ASSERT_EQ(file, ClassicIcon) << "the icon set holds no image of " << size << " pixels";
    ASSERT_TRUE(systemScaledClassic.has_value()) << "the system loaded no icon from the file";
    EXPECT_EQ(systemScaledClassic->width, size);
    EXPECT_EQ(
        DifferingPixels(*shown, systemScaledClassic->colour, systemScaledClassic->transparent), 0)
        << "not the 32-pixel icon scaled to " << size << " pixels by the system";
}

struct Moves {
    int startDpi;
    std::vector<int> to;
};

// Names the case in test output.
void PrintTo(const Moves& moves, std::ostream* out) {
    *out << moves.startDpi << " DPI";
    for (int dpi : moves.to) *out << " to " << dpi;
}

class ResolutionChange : public testing::TestWithParam<Moves> {};

TEST_P(ResolutionChange, TheIconsAndTheLayoutFollowTheScreen) {
    const Moves& moves = GetParam();
    std::string classicIcon = "Z:" + ClassicIcon.string();
    std::replace(classicIcon.begin(), classicIcon.end(), '/', '\\');
    WineLingxi lingxi(WineLingxi::Options{
        .programBytes = StandInBytes(), .dpi = moves.startDpi, .arguments = {classicIcon}});
    // The window as it started, and then after the moves, asked for once it is painted.
    const std::filesystem::path reports = lingxi.ProgramFolder() / "window-states.txt";
    std::vector<WindowState> states;
    ASSERT_TRUE(WaitUntil([&] {
        states = ReadStates(reports);
        return states.size() == 1;
    })) << "the stand-in did not report the window as it started";
    const std::filesystem::path request = lingxi.ProgramFolder() / "moves.txt";
    {
        std::ofstream written(request.string() + ".new");
        for (int dpi : moves.to) written << dpi << "\n";
    }
    std::filesystem::rename(request.string() + ".new", request);
    WaitUntil([&] {
        states = ReadStates(reports);
        return states.size() == moves.to.size() + 1;
    });
    ASSERT_EQ(states.size(), moves.to.size() + 1) << "the stand-in did not report every state";

    for (std::size_t at = 0; at < states.size(); ++at) {
        const WindowState& state = states[at];
        const int dpi = at == 0 ? moves.startDpi : moves.to[at - 1];
        SCOPED_TRACE(testing::Message()
                     << "at " << dpi << " DPI" << (at == 0 ? ", as started" : ", after a move"));
        ASSERT_EQ(state.dpi, dpi);
        // The icons at the system's large and small icon sizes for the resolution.
        EXPECT_GE(state.largeIconSize, ScaledLength(32, dpi) - 1);
        EXPECT_GE(state.smallIconSize, ScaledLength(16, dpi) - 1);
        ExpectIconDrawnAtItsSize(state.big, state.largeIconSize, dpi, state.systemSmall);
        ExpectIconDrawnAtItsSize(state.small, state.smallIconSize, dpi, state.systemSmall);
        if (dpi == BaseDpi) {
            EXPECT_EQ(state.largeIconSize, 32);
            EXPECT_EQ(state.smallIconSize, 16);
        }
        if (at == 0) continue;

        // The rectangle handed with the move, and in it everything laid out again.
        ASSERT_TRUE(state.suggested.has_value());
        EXPECT_EQ(state.window, *state.suggested);
        EXPECT_EQ(state.clientWidth, ScaledLength(BaseClientWidth, dpi));
        EXPECT_EQ(state.clientHeight, ScaledLength(BaseClientHeight, dpi));
        const int boxFont = -ScaledLength(40, dpi);
        const std::multimap<std::string, Control> expected = {
            {"edit", {ScaledRect(FirstBox, dpi), boxFont}},
            {"edit", {ScaledRect(SecondBox, dpi), boxFont}},
            {"button", {ScaledRect(AskButton, dpi), 0}},
            {"lingxitranslabel", {ScaledRect(Explanation, dpi), 0}},
            {"lingxitranslabel", {ScaledRect(Verdict, dpi), 0}},
        };
        EXPECT_EQ(state.controls.size(), expected.size());
        for (const auto& [name, control] : expected) {
            const auto [first, last] = state.controls.equal_range(name);
            const auto found = std::find_if(first, last, [&](const auto& candidate) {
                return candidate.second.place == control.place;
            });
            ASSERT_NE(found, last) << name << " at " << control.place.x << "," << control.place.y
                                   << " " << control.place.width << "x" << control.place.height;
            if (name == "edit") {
                EXPECT_EQ(found->second.fontHeight, control.fontHeight) << "a box's font";
            }
        }
        // The button's font is the system's default one, whatever its size at the start: it
        // grows and shrinks with the resolution.
        const auto startButton = states.front().controls.find("button");
        const auto button = state.controls.find("button");
        ASSERT_NE(startButton, states.front().controls.end());
        ASSERT_NE(button, state.controls.end());
        EXPECT_NEAR(button->second.fontHeight,
                    std::lround(startButton->second.fontHeight * double(dpi) / moves.startDpi), 1);
    }

    // On the screen after the last move, as a program beside it sees the window: in the
    // rectangle it was handed, its client area at its size; the boxes' colours filling their
    // scaled rectangles, the background picture scaled smoothly to the new resolution and tiled in
    // its units, and the explanation's three lines inside their label.
    const int dpi = moves.to.back();
    const std::optional<ListedTopWindow> listed = lingxi.ListedWindow();
    ASSERT_TRUE(listed.has_value()) << "the window is gone";
    EXPECT_EQ(listed->window.place, states.back().window);
    const int clientWidth = ScaledLength(BaseClientWidth, dpi);
    const int clientHeight = ScaledLength(BaseClientHeight, dpi);
    ASSERT_EQ(listed->client.width, clientWidth);
    ASSERT_EQ(listed->client.height, clientHeight);
    const std::optional<Picture> decoded = DecodeJpegFile(Assets / "background.jpg");
    ASSERT_TRUE(decoded.has_value());
    const Picture smoothTiles = TilesAt(*decoded, dpi).smooth;
    const int edge = ScaledLength(2, dpi);
    const Rect firstBox = Inset(ScaledRect(FirstBox, dpi), edge);
    const Rect secondBox = Inset(ScaledRect(SecondBox, dpi), edge);
    const int belowExplanation = ScaledLength(Verdict.y, dpi);
    const Rect pictureAlone{0, belowExplanation, clientWidth, clientHeight - belowExplanation};
    const Rect explanation = ScaledRect(Explanation, dpi);
    const auto explanationWhole = [&](const Picture& client) {
        const auto lines = InkLines(client, explanation, smoothTiles, InkTolerance);
        return lines.size() == 3 && lines.back().second < explanation.y + explanation.height - 1;
    };
    Picture client = lingxi.X().Grab(listed->client);
    EXPECT_TRUE(WaitUntil([&] {
        client = lingxi.X().Grab(listed->client);
        return Fills(client, firstBox, Green) && Fills(client, secondBox, Red) &&
               LargestDifferenceFromTiles(client, pictureAlone, smoothTiles) <= PictureTolerance &&
               explanationWhole(client);
    })) << "the window is not drawn at its new resolution";
    EXPECT_TRUE(Fills(client, firstBox, Green));
    EXPECT_TRUE(Fills(client, secondBox, Red));
    EXPECT_LE(LargestDifferenceFromTiles(client, pictureAlone, smoothTiles), PictureTolerance);
    EXPECT_TRUE(explanationWhole(client)) << "the explanation is cut or not in three lines";
}

INSTANTIATE_TEST_SUITE_P(Dpi, ResolutionChange,
                         testing::Values(Moves{96, {144, 96}}, Moves{120, {192}}, Moves{144, {96}},
                                         Moves{192, {120}}),
                         [](const testing::TestParamInfo<Moves>& info) {
                             std::string name = "From" + std::to_string(info.param.startDpi);
                             for (int dpi : info.param.to) name += "To" + std::to_string(dpi);
                             return name;
                         });

}  // namespace
}  // namespace lingxi::e2e
