/*
 * Checks how a TransLabel draws over a window's background picture. Each LabelOnPicture shows one
 * label in its own PictureWindow and reads the screen without repainting, so the label's ink is
 * every pixel that differs from Background. Effects are compared with two plain labels stacked by
 * hand, and setters are checked for painting at once. Placement, cutting, wrapping and ampersand
 * cases check where text ends up in 12-pixel lines.
 */
#include "TransLabel.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <ostream>

#include "ControlFont.h"
#include "GbkCodec.h"
#include "Messages.h"
#include "Pixels.h"

namespace lingxi {
namespace {

using pixels::BoundsOfChanges;
using pixels::BoundsOfColour;
using pixels::ClickAt;
using pixels::OnScreen;
using pixels::ToRgb;

// The verdict area begins where the explanation area ends (104 + 72 = 176) and ends at row 224,
// inside the 240-pixel window.
const QSize WindowSize(274, 240);
const QRect ExplanationArea(8, 104, 253, 72);
const QRect VerdictArea(8, 176, 253, 48);
// With 12-pixel lines, the explanation area holds 72 / 12 = 6 lines and the verdict area 48 / 12 =
// 4.
constexpr int LineHeight = 12;

// A picture with neither white nor black nor any of the text colours in it, so every pixel a
// label draws stands out.
QImage Background() {
    QImage picture(WindowSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(90 + (x * 7) % 61, 110 + (y * 5) % 53, 140));
    return picture;
}

// A window that paints the picture, as the main window paints its background.
class PictureWindow final : public QWidget {
  public:
    PictureWindow() { resize(WindowSize); }

    // Waits for activation so the window is up before any test reads the screen.
    void ShowActive() {
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

  protected:
    // Draws the picture at the top-left corner, so the window matches Background pixel for pixel,
    // as InkOf requires.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

  private:
    QImage picture_ = Background();
};

// Every label these tests make wraps words and aligns to the top; effect defaults to 1.
TransLabelSettings LabelSettings(std::string_view text, Colour colour, std::int32_t effect = 1) {
    TransLabelSettings settings;
    settings.text = Text::FromBytes(text);
    settings.effect = effect;
    settings.textColour = colour;
    settings.wordWrap = 1;
    settings.verticalAlignment = 0;
    return settings;
}

std::string Gbk(const char* utf8) {
    return ToGbk(QString::fromUtf8(utf8));
}

// What a label drew over the picture, measured from the label's corner.
QRect InkOf(const QImage& screen, const QRect& area) {
    // Compares with a fresh Background rather than the window, so anything the label drew counts,
    // and the result's origin is the area's corner.
    return BoundsOfChanges(screen, Background(), area).translated(-area.topLeft());
}

// One label over the picture in a window of its own, on the screen.
class LabelOnPicture {
  public:
    explicit LabelOnPicture(const TransLabelSettings& settings, QRect area = VerdictArea)
        : label(settings, &window), area_(area) {
        label.setGeometry(area);
        window.ShowActive();
    }

    QImage Screen() { return OnScreen(window); }
    QRect Ink() { return InkOf(Screen(), area_); }

    PictureWindow window;
    TransLabel label;

  private:
    QRect area_;
};

TEST(TransLabel, AnEmptyLabelLeavesThePictureUnchanged) {
    LabelOnPicture verdict(LabelSettings("", Black));
    // A label without text draws nothing, so the whole screen equals Background.
    EXPECT_EQ(verdict.Screen(), Background());
}

struct EffectCase {
    const char* name;
    std::int32_t effect;
    Colour copyColour;
    QPoint copyOffset;
    QPoint textOffset;
    friend void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }
};

class TextEffect : public ::testing::TestWithParam<EffectCase> {};

// The same look built from two plain labels, the copy beneath and the text above it, shows
// where the copy goes, in what colour and in which order.
TEST_P(TextEffect, DrawsTheCopyFirstAndTheTextOverIt) {
    const EffectCase& effect = GetParam();
    const std::string text = Gbk("灵犀 LX");
    LabelOnPicture withEffect(LabelSettings(text, Blue, effect.effect));

    PictureWindow layered;
    // None and Unknown have equal offsets, so their stacked version uses an empty copy label.
    const bool hasCopy = effect.copyOffset != effect.textOffset;
    // Created before over, so over is stacked above it and paints last, as the effect's text must.
    TransLabel copy(LabelSettings(hasCopy ? text : "", effect.copyColour, 0), &layered);
    copy.setGeometry(VerdictArea.translated(effect.copyOffset));
    TransLabel over(LabelSettings(text, Blue, 0), &layered);
    over.setGeometry(VerdictArea.translated(effect.textOffset));
    layered.ShowActive();

    EXPECT_FALSE(withEffect.Ink().isEmpty());
    EXPECT_EQ(withEffect.Screen(), OnScreen(layered));
    // Without a copy the label draws its text alone: neither copy colour shows anywhere.
    if (!hasCopy) {
        for (const Colour copyColour : {White, Black})
            EXPECT_TRUE(
                BoundsOfColour(withEffect.Screen(), VerdictArea, ToRgb(copyColour)).isEmpty());
    }
}

// Engraved puts a white copy one pixel down and right beneath the text. Embossed keeps the white
// copy in place and moves the text instead. Shadow puts a black copy two pixels off. Effect 7
// draws as None.
INSTANTIATE_TEST_SUITE_P(Effects, TextEffect,
                         ::testing::Values(EffectCase{"None", 0, White, {0, 0}, {0, 0}},
                                           EffectCase{"Engraved", 1, White, {1, 1}, {0, 0}},
                                           EffectCase{"Embossed", 2, White, {0, 0}, {1, 1}},
                                           EffectCase{"Shadow", 3, Black, {2, 2}, {0, 0}},
                                           EffectCase{"Unknown", 7, White, {0, 0}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each check reads the screen right after the setter, with no event processed in between: what
// is there was painted by the setter itself.
TEST(TransLabel, EmptyTextRestoresThePictureAtOnce) {
    LabelOnPicture verdict(LabelSettings("", Black));
    verdict.label.SetText(Text::FromBytes(FavourableMessageBytes));
    EXPECT_FALSE(verdict.Ink().isEmpty());
    // Missing text reads back as empty bytes, and the picture is restored with no event processed.
    verdict.label.SetText(Text::Missing());
    EXPECT_EQ(verdict.Screen(), Background());
    EXPECT_EQ(verdict.label.text(), Text::FromBytes(""));
}

TEST(TransLabel, ColourThenTextLeaveNoTraceOfTheOldText) {
    LabelOnPicture verdict(LabelSettings("", Black));
    verdict.label.SetText(Text::FromBytes(UnfavourableMessageBytes));
    verdict.label.SetTextColour(Violet);
    const QImage recoloured = verdict.Screen();
    verdict.label.SetText(Text::FromBytes(HiddenMessageBytes));
    const QImage rewritten = verdict.Screen();

    // Each result must equal a fresh label made with the final text and colour, so no pixel of the
    // earlier text may remain.
    EXPECT_EQ(recoloured, LabelOnPicture(LabelSettings(UnfavourableMessageBytes, Violet)).Screen());
    EXPECT_EQ(rewritten, LabelOnPicture(LabelSettings(HiddenMessageBytes, Violet)).Screen());
    EXPECT_EQ(verdict.label.textColour(), Violet);
}

TEST(TransLabel, APressNeverMovesTheFocus) {
    LabelOnPicture verdict(LabelSettings(FavourableMessageBytes, Black));
    QLineEdit elsewhere(&verdict.window);
    elsewhere.setGeometry(0, 0, 100, 24);
    // A child added after its window is shown must be shown itself.
    elsewhere.show();
    elsewhere.setFocus();
    ClickAt(verdict.window, VerdictArea.center());
    EXPECT_TRUE(elsewhere.hasFocus());
    EXPECT_FALSE(verdict.label.hasFocus());
}

TEST(TransLabel, LinesBeyondTheBottomEdgeAreCut) {
    // 12 * 3 / 2 = 18 rows: the first line whole and 6 rows of the second.
    const QRect shortArea(VerdictArea.topLeft(), QSize(VerdictArea.width(), LineHeight * 3 / 2));
    LabelOnPicture label(LabelSettings(Gbk("■■■■■■\r\n■■■■■■\r\n■■■■■■"), Black), shortArea);
    const QImage screen = label.Screen();
    // Ink over the whole window equals the label's own ink, so nothing is drawn outside its area.
    // Its bottom at row 17 means the second line is cut at the area's last row.
    EXPECT_EQ(InkOf(screen, QRect({0, 0}, WindowSize)),
              label.Ink().translated(shortArea.topLeft()));
    EXPECT_EQ(label.Ink().bottom(), shortArea.height() - 1);
}

struct ProgramTextCase {
    const char* name;
    std::string_view text;
    int areaHeight;
    int lines;
    friend void PrintTo(const ProgramTextCase& c, std::ostream* out) { *out << c.name; }
};

class ProgramText : public ::testing::TestWithParam<ProgramTextCase> {};

// In a label taller than its area, the text still ends inside the area.
TEST_P(ProgramText, ShowsWholeInItsArea) {
    // The label is 200 pixels tall, taller than each text's real area.
    LabelOnPicture label(LabelSettings(GetParam().text, Black, 0), QRect(8, 8, 253, 200));
    const QRect ink = label.Ink();
    // The explanation's 5 lines must end in rows 48 to 59, before row 72; each 4-line verdict must
    // end in rows 36 to 47, before row 48.
    EXPECT_LT(ink.bottom(), GetParam().areaHeight);
    EXPECT_GE(ink.bottom(), (GetParam().lines - 1) * LineHeight);
    EXPECT_LT(ink.bottom(), GetParam().lines * LineHeight);
    EXPECT_LT(ink.right(), 253);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProgramText,
    ::testing::Values(ProgramTextCase{"Explanation", ExplanationBytes, 72, 5},
                      ProgramTextCase{"Favourable", FavourableMessageBytes, 48, 4},
                      ProgramTextCase{"Unfavourable", UnfavourableMessageBytes, 48, 4},
                      ProgramTextCase{"Hidden", HiddenMessageBytes, 48, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransLabel, TheExplanationKeepsTheSpacesBeforeItsLastLine) {
    LabelOnPicture explanation(LabelSettings(ExplanationBytes, Black, 0), ExplanationArea);
    const QImage screen = explanation.Screen();
    const auto line = [&](int index) {
        return InkOf(screen,
                     QRect(ExplanationArea.left(), ExplanationArea.top() + index * LineHeight,
                           ExplanationArea.width(), LineHeight));
    };
    // The spaces fill the fourth line alone; the dashes begin the fifth at the left edge.
    EXPECT_TRUE(line(3).isEmpty());
    // line(3) covers rows 36 to 47 of the area and line(4) rows 48 to 59.
    ASSERT_FALSE(line(4).isEmpty());
    EXPECT_LE(line(4).left(), 1);
    // The fifth line must span from the left edge to at least 245 of the 253 pixels.
    EXPECT_GE(line(4).right(), 245);
}

struct PlacementCase {
    const char* name;
    const char* text;
    std::int32_t wordWrap;
    std::int32_t horizontal;
    std::int32_t vertical;
    QRect cells;  // where the two 12-pixel characters stand
    friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PutsTheTextWhereItsSettingsSay) {
    const PlacementCase& placement = GetParam();
    TransLabelSettings settings = LabelSettings(Gbk(placement.text), Black, 0);
    settings.wordWrap = placement.wordWrap;
    settings.horizontalAlignment = placement.horizontal;
    settings.verticalAlignment = placement.vertical;
    // In the 200 x 40 area, centring two 12-pixel characters gives x (200 - 24) / 2 = 88 and y (40
    // - 12) / 2 = 14; bottom-right gives 176 and 28.
    LabelOnPicture label(settings, QRect(8, 20, 200, 40));
    const QRect ink = label.Ink();
    EXPECT_TRUE(placement.cells.contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    // Ink must fill over two thirds of the cells each way, for example more than 16 of 24 pixels
    // wide, so a missing character fails.
    EXPECT_GT(ink.width(), placement.cells.width() * 2 / 3);
    EXPECT_GT(ink.height(), placement.cells.height() * 2 / 3);
}

// With wordWrap 1, vertical value 1 still leaves the lines at the top. With wordWrap 2 the line
// end draws nothing and both characters share one line. Forty spaces fill a line alone, pushing
// the characters to y 12. Centring each line puts the single character at 94 and the pair at 88.
INSTANTIATE_TEST_SUITE_P(
    Settings, Placement,
    ::testing::Values(PlacementCase{"TopLeft", "灵犀", 0, 0, 0, {0, 0, 24, 12}},
                      PlacementCase{"MiddleCentre", "灵犀", 0, 1, 1, {88, 14, 24, 12}},
                      PlacementCase{"BottomRight", "灵犀", 0, 2, 2, {176, 28, 24, 12}},
                      PlacementCase{"UnknownValuesAreTopLeft", "灵犀", 0, 5, 5, {0, 0, 24, 12}},
                      PlacementCase{"OneLineIgnoresLineEnds", "灵\r\n犀", 2, 0, 0, {0, 0, 24, 12}},
                      PlacementCase{"WrapBreaksAtLineEnds", "灵\r\n犀", 1, 0, 1, {0, 0, 12, 24}},
                      PlacementCase{"SpacesWiderThanTheLabelStandAlone",
                                    "                                        灵犀",
                                    1,
                                    0,
                                    0,
                                    {0, 12, 24, 12}},
                      PlacementCase{"WrapCentresEachLine", "灵\r\n犀犀", 1, 1, 0, {88, 0, 24, 24}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransLabel, AnAmpersandUnderlinesTheNextCharacterAndIsNotShown) {
    // Ink of a plain "x", drawn in a window of its own.
    const QRect ink = LabelOnPicture(LabelSettings("x", Black, 0)).Ink();
    LabelOnPicture marked(LabelSettings("&x", Black, 0));
    const QRect changes =
        BoundsOfChanges(marked.Screen(), LabelOnPicture(LabelSettings("x", Black, 0)).Screen(),
                        VerdictArea)
            .translated(-VerdictArea.topLeft());
    // Only an underline below the x tells the two apart.
    ASSERT_FALSE(changes.isEmpty());
    // The only difference lies below the x and spans at least its width: an underline.
    EXPECT_GT(changes.top(), ink.bottom());
    EXPECT_LE(changes.left(), ink.left());
    EXPECT_GE(changes.right(), ink.right());
}

TEST(TransLabel, TwoAmpersandsShowOne) {
    const int advance = QFontMetrics(DefaultGuiFont()).horizontalAdvance(QLatin1Char('&'));
    const QRect ink = LabelOnPicture(LabelSettings("&&", Black, 0)).Ink();
    ASSERT_FALSE(ink.isEmpty());
    // Ink must end within one '&' advance; two ampersands drawn would reach past it.
    EXPECT_LT(ink.right(), advance);
}

}  // namespace
}  // namespace lingxi
