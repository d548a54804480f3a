/*
 * Checks the main window's look and behaviour through Qt, as a user meets them. The fixture builds
 * the window from a picture's bytes. It binds the reading to a random source that reads a fixed
 * tick counter and to a starter that records command lines, then installs the input filter on the
 * whole application. Each test opens the window, drives it with QTest key and mouse events, and
 * reads back the boxes' texts, the verdict's text and colour, the focus and grabbed pixels. The
 * derived fixture hands over a truncated picture to show that the window still works without a
 * background.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <iterator>

#include "AimedTicks.h"
#include "Button.h"
#include "ControlLayout.h"
#include "EditBox.h"
#include "EmbeddedAssets.h"
#include "FixedTickCounter.h"
#include "InputFilter.h"
#include "JpegDecode.h"
#include "MainWindow.h"
#include "Messages.h"
#include "ProgramStarter.h"
#include "RandomSource.h"
#include "ReadingBindings.h"
#include "RecordingStarter.h"
#include "TransLabel.h"

namespace lingxi {
namespace {

// The window as start-up wires it, with the tick counter and the program starter replaced.
class MainWindowTest : public ::testing::Test {
  protected:
    // The picture is a parameter so that the damaged-picture fixture can pass other bytes. The
    // members ticks, random and starter are declared before window and filter, so they already
    // exist when the constructor body binds them.
    explicit MainWindowTest(std::span<const unsigned char> picture = BackgroundPictureData())
        : window(picture), filter(window) {
        // Reset on every test before the binding, so that with the counter fixed at 1000 the first
        // ask gives the same digits in each test, as the tick-1000 test checks.
        SeedCounter = 0;
        BindReading(window, random, starter);
        // Installed on qApp rather than on the window, so the filter sees events sent to any
        // widget, including the boxes' inner text fields.
        qApp->installEventFilter(&filter);
    }
    // Removed in the destructor body, which runs before the filter member is destroyed, so qApp is
    // never left holding a destroyed filter.
    ~MainWindowTest() override { qApp->removeEventFilter(&filter); }

    // Waiting for exposure makes grabs, focus and key delivery act on a shown window. An ASSERT
    // inside a void helper only ends the helper, so a failure is reported but the calling test
    // goes on.
    void OpenWindow() {
        ASSERT_TRUE(window.Open());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Converted to RGB32 so that pixels compare as opaque qRgb values and whole images compare
    // equal whatever format grab() returns.
    QImage Screen() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Area(const QRect& rect) { return Screen().copy(rect); }

    FixedTickCounter ticks{1000};
    RandomSource random{ticks};
    RecordingStarter starter;
    MainWindow window;
    InputFilter filter;
};

// Counts the pixels of an image close to a colour.
int CountNear(const QImage& image, QColor colour, int tolerance = 60) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The distance is the sum of the three channel differences. Against blue (0, 0, 255),
            // a pixel (0, 20, 240) scores 0 + 20 + 15 = 35 and counts under the default 60, while
            // (60, 0, 200) scores 115 and does not.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <=
                tolerance)
                ++count;
        }
    }
    return count;
}

TEST_F(MainWindowTest, HasItsTitleFixedSizeAndOnlyACloseButton) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("问问灵犀V2.0"));
    // The outer 274 x 264 less a 3-pixel dialog frame and a 19-pixel caption.
    EXPECT_EQ(window.size(), QSize(268, 239));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QIcon icon = window.windowIcon();
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
}

// The outer size of 274 x 264 is centred. For 1024 x 768 the place is ((1024 - 274) / 2, (768 -
// 264) / 2) = (375, 252). A screen one pixel narrower than the window gives -1 / 2, which
// truncates to 0, not -1. A 100 x 100 screen gives -87 and -82, so negative places are kept, not
// clamped.
TEST(MainWindowPlace, IsCentredOnTheFullScreenTruncatingTowardZero) {
    const struct {
        int width, height;
        QPoint place;
    } cases[] = {
        {1024, 768, {375, 252}}, {800, 600, {263, 168}}, {1920, 1080, {823, 408}},
        {273, 264, {0, 0}},      {100, 100, {-87, -82}},
    };
    for (const auto& c : cases) {
        const ScreenPlace place = CentredPlace(c.width, c.height);
        EXPECT_EQ(QPoint(place.left, place.top), c.place) << c.width << " x " << c.height;
    }
}

TEST_F(MainWindowTest, CreatesTheControlsInOrderAtTheirPlacesStackedLastOnTop) {
    QList<QWidget*> created;
    // Only QWidget children count, so non-widget objects owned by the window never show up as
    // controls.
    for (QObject* child : window.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) created.push_back(widget);
    }
    const struct {
        const QWidget* widget;
        const char* name;
        QRect place;
        bool tabStop;
    } expected[] = {
        {&window.InFavourBox(), "编辑框1", QRect(0, 0, 88, 80), false},
        {&window.AgainstBox(), "编辑框2", QRect(88, 0, 88, 80), false},
        {&window.AskButton(), "按钮1", QRect(184, 8, 75, 65), true},
        {&window.Explanation(), "透明标签1", QRect(8, 104, 253, 72), false},
        {&window.Verdict(), "透明标签2", QRect(8, 176, 253, 48), false},
    };
    // Exactly five widgets are expected; a stray extra child fails here before the per-control
    // checks.
    ASSERT_EQ(created.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < created.size(); ++i) {
        const auto& control = expected[i];
        // Qt keeps the children in stacking order, bottom first: the creation order.
        EXPECT_EQ(created[i], control.widget) << control.name;
        EXPECT_EQ(created[i]->objectName(), QString::fromUtf8(control.name)) << control.name;
        EXPECT_EQ(created[i]->geometry(), control.place) << control.name;
        // A box takes the focus in its text band, so the controls' inner widgets count too.
        QList<QWidget*> focusable = created[i]->findChildren<QWidget*>();
        focusable.push_back(created[i]);
        // A control is a tab stop when it, or any widget inside it, accepts Tab focus. Only the
        // ask button is expected to be one.
        EXPECT_EQ(
            std::any_of(focusable.begin(), focusable.end(),
                        [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }),
            control.tabStop)
            << control.name;
    }
}

// The ask button is the only tab stop, so Tab and Shift+Tab from the against box's field should
// both land on it.
TEST_F(MainWindowTest, FocusStartsOnTheButtonAndTabKeysBringItBack) {
    OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), &window.AskButton());

    QLineEdit* field = window.AgainstBox().Field();
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } const keys[] = {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        // The field is focused again each round because the previous round's key moved the focus
        // away.
        field->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClick(field, k.key, k.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), &window.AskButton());
    }
    // Enter neither moves the focus nor asks.
    QTest::keyClick(&window.AskButton(), Qt::Key_Return);
    // Both Return and keypad Enter are tried. The in-favour box staying missing shows that no
    // reading ran.
    QTest::keyClick(&window.AskButton(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), &window.AskButton());
    EXPECT_TRUE(window.InFavourBox().GetText().IsMissing());
}

TEST_F(MainWindowTest, EscAndAltF4CloseFromAnyControlButShiftEscDoesNot) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Case cases[] = {{Qt::Key_Escape, Qt::ShiftModifier, false},
                          {Qt::Key_Escape, Qt::ControlModifier, false},
                          {Qt::Key_F4, Qt::NoModifier, false},
                          {Qt::Key_Escape, Qt::NoModifier, true},
                          {Qt::Key_F4, Qt::AltModifier, true}};
    for (const Case& c : cases) {
        // The window is reopened at the start of each case, since a case that closes it would
        // leave it hidden for the next.
        OpenWindow();
        QLineEdit* field = window.InFavourBox().Field();
        field->setFocus(Qt::MouseFocusReason);
        // Keys go to the box's inner field, not to the window, so closing has to work while a
        // control holds the focus.
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_EQ(window.isVisible(), !c.closes)
            << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

TEST_F(MainWindowTest, APressAtTick1000ShowsFourAndOneAndTheFavourableVerdictInBlue) {
    OpenWindow();
    const QRect verdictArea = window.Verdict().geometry();
    // Grabbed before the press, so the verdict area can be shown to have been redrawn.
    const QImage before = Area(verdictArea);
    QTest::mouseClick(&window.AskButton(), Qt::LeftButton);
    EXPECT_EQ(window.InFavourBox().GetText().Bytes(), "4");
    EXPECT_EQ(window.AgainstBox().GetText().Bytes(), "1");
    EXPECT_EQ(window.Verdict().text().Bytes(), FavourableMessageBytes);
    EXPECT_EQ(window.Verdict().textColour(), Blue);
    const QImage after = Area(verdictArea);
    // More than 100 near-blue pixels and none near red show that the verdict is drawn in blue, not
    // merely given a blue colour value.
    EXPECT_GT(CountNear(after, QColor(0, 0, 255)), 100);
    EXPECT_EQ(CountNear(after, QColor(255, 0, 0)), 0);
    EXPECT_NE(after, before);
}

TEST_F(MainWindowTest, SpaceAsksAndATieLeavesTheVerdictAsItWas) {
    OpenWindow();
    // Clicking the verdict first puts the hidden message in it, in violet, giving a known text and
    // picture for the tie to leave alone.
    QTest::mouseClick(&window.Verdict(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(window.Verdict().textColour(), Violet);
    const QImage hidden = Area(window.Verdict().geometry());
    // Aims the ticks with a predicate that holds for two equal digits, so the next ask draws a
    // tie, as the equal boxes below confirm.
    AimTicks(ticks, random, [](int first, int second) { return first == second; });
    window.AskButton().setFocus();
    // Space on the focused button asks, as a click does.
    QTest::keyClick(&window.AskButton(), Qt::Key_Space);
    EXPECT_FALSE(window.InFavourBox().GetText().IsMissing());
    EXPECT_EQ(window.InFavourBox().GetText(), window.AgainstBox().GetText());
    EXPECT_EQ(window.Verdict().text().Bytes(), HiddenMessageBytes);
    // Pixels are compared as well as text, so a tie must not repaint the verdict differently
    // either.
    EXPECT_EQ(Area(window.Verdict().geometry()), hidden);
}

TEST_F(MainWindowTest, LabelPressesRunTheirActionsOncePerDoubleClick) {
    OpenWindow();
    QTest::mouseClick(&window.Explanation(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // One left click on the explanation runs its action once, handing the starter the home-page
    // command line.
    ASSERT_EQ(starter.lines.size(), 1u);
    EXPECT_EQ(starter.lines[0], HomePageCommandBytes);
    // A double click as the platform delivers it: press, release, double click, release.
    const QPointF at(10, 10);
    const QPointF global = window.Explanation().mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // Releases carry no held button, while presses and the double click carry the left one, as
        // a real mouse reports them.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&window.Explanation(), &event);
    }
    // The sequence holds both a press and a double click yet adds only one line, so only one of
    // the two runs the action.
    EXPECT_EQ(starter.lines.size(), 2u);

    QTest::mouseClick(&window.Verdict(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(window.Verdict().text().Bytes(), HiddenMessageBytes);
    EXPECT_EQ(window.Verdict().textColour(), Violet);
    // Violet is checked as drawn pixels near (0x90, 0, 0xFF), besides its colour value.
    EXPECT_GT(CountNear(Area(window.Verdict().geometry()), QColor(0x90, 0, 0xFF)), 100);
    // A right press or a press elsewhere runs nothing.
    QTest::mouseClick(&window.Explanation(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    // (180, 90) lies outside every control's rectangle from the creation test: below the boxes and
    // the button, above the explanation, and left of the button's edge at 184.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(180, 90));
    EXPECT_EQ(starter.lines.size(), 2u);
    // A press on the verdict label does not move the focus to it.
    EXPECT_NE(QApplication::focusWidget(), &window.Verdict());
}

TEST_F(MainWindowTest, LeftPressedGetsThePlaceAndModifierKeys) {
    OpenWindow();
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int keys;
    };
    // The keys value is a bit set: Ctrl 1, Shift 2, Alt 4. All three held together give 1 + 2 + 4
    // = 7.
    const Case cases[] = {{Qt::NoModifier, 0},
                          {Qt::ControlModifier, 1},
                          {Qt::ShiftModifier, 2},
                          {Qt::AltModifier, 4},
                          {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, 7}};
    for (const Case& c : cases) {
        int seenX = -1, seenY = -1, seenKeys = -1;
        // The callback is replaced each round and records the label-relative place and the keys;
        // it returns an empty optional.
        window.Verdict().leftPressed = [&](int x, int y, int keys) -> std::optional<bool> {
            seenX = x;
            seenY = y;
            seenKeys = keys;
            return std::nullopt;
        };
        QTest::mouseClick(&window.Verdict(), Qt::LeftButton, c.modifiers, QPoint(17, 23));
        EXPECT_EQ(seenX, 17);
        EXPECT_EQ(seenY, 23);
        EXPECT_EQ(seenKeys, c.keys);
    }
}

TEST_F(MainWindowTest, PaintsThePictureTiledFromTheTopLeftAndDecodesItOnce) {
    OpenWindow();
    // The picture as the tests decode it themselves, with libjpeg.
    const std::optional<e2e::Picture> picture =
        e2e::DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Width(), 263);
    const QImage screen = Screen();
    // Rows between the boxes and the labels, and below the labels, show the bare picture;
    // the last five columns repeat the picture's first five.
    for (int y : {82, 95, 226, 238}) {
        // Rows 82 and 95 fall between the boxes' bottom at 80 and the explanation's top at 104.
        // Rows 226 and 238 fall between the verdict's bottom at 224 and the window's height of
        // 239. Every one of the 268 columns is checked.
        for (int x = 0; x < 268; ++x) {
            // The picture is 263 wide and the window 268, so the tiling wraps: column 265 shows
            // picture column 265 % 263 = 2.
            const e2e::Rgb wanted = picture->At(x % 263, y);
            EXPECT_EQ(screen.pixel(x, y), qRgb(wanted.red, wanted.green, wanted.blue))
                << x << "," << y;
        }
    }
    // Three repaints and a text change must reuse the decoded picture, so the count of decodes
    // stays at 1.
    for (int i = 0; i < 3; ++i) window.repaint();
    window.Verdict().SetText(Text::FromBytes("x"));
    EXPECT_EQ(window.PictureDecodes(), 1);
}

// A window whose picture is damaged: the face colour shows, and everything still works.
class DamagedPictureTest : public MainWindowTest {
  protected:
    static std::span<const unsigned char> Damaged() {
        // The first third of the real JPEG, built once into a static vector, so the span handed to
        // each window stays valid for the whole run.
        static const std::vector<unsigned char> bytes = [] {
            const std::span<const unsigned char> good = BackgroundPictureData();
            std::vector<unsigned char> cut(good.begin(),
                                           good.begin() + static_cast<long>(good.size() / 3));
            return cut;
        }();
        return bytes;
    }
    DamagedPictureTest() : MainWindowTest(Damaged()) {}
};

TEST_F(DamagedPictureTest, ShowsTheFaceColourAndStillAsks) {
    OpenWindow();
    // The face colour of the toolkit's own palette: no style, platform theme or desktop
    // settings of the runner reach the tests.
    const QRgb face = qRgb(0xEF, 0xEF, 0xEF);
    const QImage screen = Screen();
    // Each point lies outside every control. (0, 85) and (150, 100) sit between the boxes and the
    // explanation, (264, 50) is right of the button's right edge at 259, and (267, 238) is the
    // bottom-right corner.
    for (const QPoint at : {QPoint(0, 85), QPoint(150, 100), QPoint(267, 238), QPoint(264, 50)})
        EXPECT_EQ(screen.pixel(at), face) << at.x() << "," << at.y();
    QTest::mouseClick(&window.AskButton(), Qt::LeftButton);
    EXPECT_EQ(window.InFavourBox().GetText().Bytes(), "4");
    // The count of decodes is 0 for the damaged bytes, and asking still gives 4, as it does with
    // the whole picture.
    EXPECT_EQ(window.PictureDecodes(), 0);
}

}  // namespace
}  // namespace lingxi
