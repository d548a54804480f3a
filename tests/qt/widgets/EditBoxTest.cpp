/*
 * Checks the digit boxes as drawn and as used. An 88 x 80 EditBox has a two-ring sunken edge and
 * holds a one-line field in a band. The strips above and below the band show only background, take
 * no focus and show no I-beam. Pictures come from grabbing each box; Pixels.h finds where ink, the
 * text colour or the selection highlight lie. Other tests count Changed signals, read typed and
 * written text back as GBK Text, and check that a selection stops showing once focus moves to
 * another field or window.
 */
#include "EditBox.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <ostream>

#include "FontDescription.h"
#include "GbkCodec.h"
#include "Pixels.h"

namespace lingxi {
namespace {

using pixels::BoundsOf;
using pixels::BoundsOfColour;
using pixels::ClickAt;
using pixels::ToRgb;

// grab paints the widget anew into a pixmap; converting to RGB32 gives opaque pixels that compare
// equal to the qRgb values from ToRgb.
QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The band one line high, centred in the 84 x 76 inside of an 88 x 80 box. A line of AR PL UMing
// at 40 pixels, bold or not, is 43 pixels high: the band holds rows 18 to 60, and the strips
// above and below it 16 and 17 rows.
const QRect Band(2, 18, 84, 43);

// The box less its two one-pixel rings: 88 - 4 = 84 wide and 80 - 4 = 76 high, starting at (2, 2).
const QRect Inside(2, 2, 84, 76);

// The two digit boxes side by side as the window holds them, and another field to take the
// focus elsewhere, in an active window.
class EditBoxTest : public ::testing::Test {
  public:
    // Focus starts on elsewhere, so no box is focused until a test presses or focuses it.
    EditBoxTest() {
        window.resize(260, 120);
        green->setGeometry(0, 0, 88, 80);
        red->setGeometry(88, 0, 88, 80);
        elsewhere->setGeometry(0, 90, 100, 24);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        elsewhere->setFocus();
    }

    // Declared first so it exists before the boxes and the field make it their parent; it deletes
    // them.
    QWidget window;
    // Settings take the text colour first, then the background: red bold digits on green here,
    // green normal digits on red below.
    EditBox* green =
        new EditBox(DigitBoxSettings(Red, Green, FontDescription::BoldWeight), &window);
    EditBox* red =
        new EditBox(DigitBoxSettings(Green, Red, FontDescription::NormalWeight), &window);
    QLineEdit* elsewhere = new QLineEdit(&window);
    // Shown only by the AnotherWindowActivated case, to take activation away from window.
    QWidget other;  // another top-level window
};

struct DigitCase {
    const char* name;
    Colour text;
    Colour back;
    friend void PrintTo(const DigitCase& c, std::ostream* out) { *out << c.name; }
};

class DigitLook : public EditBoxTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitLook, ShowsTheDigitInItsColoursCentredInTheBand) {
    const DigitCase& box = GetParam();
    // The background picks the box: the green one gets "7", the red one "3".
    EditBox& shown = box.back == Green ? *green : *red;
    shown.SetText(Text::FromBytes(box.back == Green ? "7" : "3"));
    const QImage picture = Picture(shown);

    EXPECT_EQ(shown.Field()->geometry(), Band);
    // Ink is every pixel inside the edge that is not background. Inside's centre x is (2 + 85) / 2
    // = 43, so the digit's middle must fall within 43 plus or minus 4.
    const QRect ink =
        BoundsOf(picture, Inside, [&](QPoint, QRgb pixel) { return pixel != ToRgb(box.back); });
    ASSERT_FALSE(ink.isEmpty());
    // Everything else inside the edge, the strips above and below the band included, is
    // the background colour.
    EXPECT_GE(ink.top(), Band.top());
    EXPECT_LE(ink.bottom(), Band.bottom());
    EXPECT_NEAR(ink.center().x(), Inside.center().x(), 4);
    // The exact text colour must appear in the ink, not only blended edge pixels.
    EXPECT_FALSE(BoundsOfColour(picture, ink, ToRgb(box.text)).isEmpty());
}

TEST_P(DigitLook, AnEmptyBoxIsAPlainFieldInASunkenEdge) {
    const DigitCase& box = GetParam();
    const QImage picture = Picture(box.back == Green ? *green : *red);
    EXPECT_TRUE(BoundsOf(picture, Inside, [&](QPoint, QRgb pixel) {
                    return pixel != ToRgb(box.back);
                }).isEmpty());
    // Sunken: the upper and left sides of each ring are darker than the lower and right ones.
    const auto darker = [&](QPoint a, QPoint b) {
        return qGray(picture.pixel(a)) < qGray(picture.pixel(b));
    };
    EXPECT_TRUE(darker({44, 0}, {44, 79}));
    EXPECT_TRUE(darker({0, 40}, {87, 40}));
    EXPECT_TRUE(darker({44, 1}, {44, 78}));
    EXPECT_TRUE(darker({1, 40}, {86, 40}));
}

INSTANTIATE_TEST_SUITE_P(Boxes, DigitLook,
                         ::testing::Values(DigitCase{"BoldRedOnGreen", Red, Green},
                                           DigitCase{"GreenOnRed", Green, Red}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, BoldBoxDrawsHeavierStrokes) {
    // A normal-weight box at green's place. grab paints each box alone, so the overlap does not
    // mix their counts.
    EditBox normal(DigitBoxSettings(Red, Green, FontDescription::NormalWeight), &window);
    normal.setGeometry(0, 0, 88, 80);
    const auto inkOf = [](EditBox& box) {
        box.SetText(Text::FromBytes("7"));
        const QImage picture = Picture(box);
        int ink = 0;
        for (int y = Inside.top(); y <= Inside.bottom(); ++y)
            for (int x = Inside.left(); x <= Inside.right(); ++x)
                ink += picture.pixel(x, y) != ToRgb(Green);
        return ink;
    };
    // Bold must draw over a quarter more ink: if the normal box has 200 pixels, the bold one needs
    // more than 250.
    EXPECT_GT(inkOf(*green), inkOf(normal) * 5 / 4);
}

struct PressCase {
    const char* name;
    int y;
    bool focuses;
    friend void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }
};

class PressInBox : public EditBoxTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressInBox, OnlyTheBandTakesFocusAndCaret) {
    green->SetText(Text::FromBytes("7"));
    // x 60 is right of the digit's middle, so a press in the band puts the caret after the one
    // character. y 8, 72 and 1 fall in the top strip (rows 2 to 17), the bottom strip (61 to 77)
    // and the outer edge.
    ClickAt(window, QPoint(60, GetParam().y));
    EXPECT_EQ(green->Field()->hasFocus(), GetParam().focuses);
    EXPECT_EQ(elsewhere->hasFocus(), !GetParam().focuses);
    // The caret goes where the press was only when the band was pressed.
    EXPECT_EQ(green->Field()->cursorPosition(), GetParam().focuses ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Places, PressInBox,
                         ::testing::Values(PressCase{"TopStrip", 8, false},
                                           PressCase{"Band", 40, true},
                                           PressCase{"BottomStrip", 72, false},
                                           PressCase{"Edge", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, ThePointerIsATextCursorOnlyOverTheBand) {
    // Reads the pointer shape of whichever widget lies under each point of the window.
    const auto shapeAt = [&](QPoint at) { return window.childAt(at)->cursor().shape(); };
    EXPECT_EQ(shapeAt({44, 40}), Qt::IBeamCursor);
    EXPECT_EQ(shapeAt({44, 8}), Qt::ArrowCursor);
    EXPECT_EQ(shapeAt({44, 72}), Qt::ArrowCursor);
}

TEST_F(EditBoxTest, EveryWriteAndEveryEditIsOneChange) {
    // Changed fires on every SetText, even one that repeats the current text or writes Missing.
    QSignalSpy changes(green, &EditBox::Changed);
    green->SetText(Text::FromBytes("7"));
    EXPECT_EQ(changes.count(), 1);
    green->SetText(Text::FromBytes("7"));
    EXPECT_EQ(changes.count(), 2);
    green->SetText(Text::Missing());
    EXPECT_EQ(changes.count(), 3);
    green->Field()->setFocus();
    QTest::keyClicks(green->Field(), "12");
    // Typing two characters adds one change per keystroke: 3 + 2 = 5.
    EXPECT_EQ(changes.count(), 5);
}

struct ReadBackCase {
    const char* name;
    std::function<void(EditBox&)> act;
    Text expected;
    friend void PrintTo(const ReadBackCase& c, std::ostream* out) { *out << c.name; }
};

class ReadBack : public EditBoxTest, public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(ReadBack, GetTextReturnsWhatTheBoxShows) {
    // Focus first, so the key events of the typing cases reach the field.
    green->Field()->setFocus();
    GetParam().act(*green);
    EXPECT_EQ(green->GetText(), GetParam().expected);
}

// An untouched box reads as Missing, not as empty bytes. Typed text comes back as GBK bytes, and a
// character GBK cannot encode comes back as a single "?".
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBack,
    ::testing::Values(
        ReadBackCase{"Empty", [](EditBox&) {}, Text::Missing()},
        ReadBackCase{"Written", [](EditBox& box) { box.SetText(Text::FromBytes("7")); },
                     Text::FromBytes("7")},
        ReadBackCase{"WrittenMissing",
                     [](EditBox& box) {
                         box.SetText(Text::FromBytes("7"));
                         box.SetText(Text::Missing());
                     },
                     Text::Missing()},
        ReadBackCase{"Typed",
                     [](EditBox& box) {
                         box.SetText(Text::FromBytes("7"));
                         // Selecting all first makes the typed "12" replace the written "7"
                         // instead of joining it.
                         box.Field()->selectAll();
                         QTest::keyClicks(box.Field(), "12");
                     },
                     Text::FromBytes("12")},
        ReadBackCase{"TypedChinese",
                     [](EditBox& box) {
                         // A key with no key code but with text, so only its characters are
                         // inserted.
                         QTest::sendKeyEvent(QTest::Click, box.Field(), Qt::Key_unknown,
                                             QString::fromUtf8("灵犀"), Qt::NoModifier);
                     },
                     Text::FromBytes(ToGbk(QString::fromUtf8("灵犀")))},
        ReadBackCase{"TypedOutsideGbk",
                     [](EditBox& box) {
                         QTest::sendKeyEvent(QTest::Click, box.Field(), Qt::Key_unknown,
                                             QString::fromUtf8("\U0001F600"), Qt::NoModifier);
                     },
                     Text::FromBytes("?")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, ALongTextScrollsInsideTheBandAndNeverWraps) {
    // Forty digits, far wider than the 84-pixel band.
    green->SetText(Text::FromBytes("0123456789012345678901234567890123456789"));
    green->Field()->home(false);
    const QImage start = Picture(*green);
    green->Field()->end(false);
    const QImage end = Picture(*green);

    EXPECT_EQ(green->size(), QSize(88, 80));
    EXPECT_EQ(green->Field()->geometry(), Band);
    // Different pictures at home and at end show that the field scrolled; the unchanged size and
    // band show it neither grew nor wrapped onto more rows.
    EXPECT_NE(start, end);
    for (const QImage& picture : {start, end}) {
        const QRect ink =
            BoundsOf(picture, Inside, [](QPoint, QRgb pixel) { return pixel != ToRgb(Green); });
        EXPECT_GE(ink.top(), Band.top());
        EXPECT_LE(ink.bottom(), Band.bottom());
    }
}

struct FocusLossCase {
    const char* name;
    std::function<void(EditBoxTest&)> loseFocus;
    friend void PrintTo(const FocusLossCase& c, std::ostream* out) { *out << c.name; }
};

class SelectionWithoutFocus : public EditBoxTest,
                              public ::testing::WithParamInterface<FocusLossCase> {};

TEST_P(SelectionWithoutFocus, IsNotShown) {
    green->SetText(Text::FromBytes("7"));
    // (44, 40) lies in the band, so the press focuses the field.
    ClickAt(window, QPoint(44, 40));
    ASSERT_TRUE(green->Field()->hasFocus());
    green->Field()->selectAll();
    const QRgb highlight =
        green->Field()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // The selection fills exactly the band's rows.
    const QRect selected = BoundsOfColour(Picture(*green), Inside, highlight);
    EXPECT_EQ(selected.top(), Band.top());
    EXPECT_EQ(selected.bottom(), Band.bottom());

    GetParam().loseFocus(*this);
    ASSERT_FALSE(green->Field()->hasFocus());
    const QImage unfocused = Picture(*green);
    green->Field()->deselect();
    // Matching the deselected picture means no trace of the selection is drawn without focus,
    // while the red digit still shows.
    EXPECT_EQ(unfocused, Picture(*green));
    EXPECT_FALSE(BoundsOfColour(unfocused, Inside, ToRgb(Red)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SelectionWithoutFocus,
    ::testing::Values(FocusLossCase{"AnotherFieldPressed",
                                    [](EditBoxTest& test) {
                                        // Clicking the line edit gives it focus, taking it from
                                        // the digit field.
                                        QTest::mouseClick(test.elsewhere, Qt::LeftButton);
                                    }},
                      FocusLossCase{"AnotherWindowActivated",
                                    [](EditBoxTest& test) {
                                        test.other.show();
                                        test.other.activateWindow();
                                        // Activating another top-level window takes focus from the
                                        // field without any widget in window being pressed.
                                        EXPECT_TRUE(QTest::qWaitForWindowActive(&test.other));
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lingxi
