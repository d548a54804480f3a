/*
 * Drives the ask button through mouse and keys in a real, active window. A left press and release
 * over it clicks once, on the release; a release outside it clicks nothing; Space clicks on its
 * release; Return and Enter never click. A last test checks that the caption fits. Each test gets
 * a fresh fixture, so clicks starts at zero.
 */
#include "Button.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QTest>

#include "ControlFont.h"
#include "GbkCodec.h"
#include "Messages.h"

namespace lingxi {
namespace {

// The ask button at its place in an active window, focused as it is after start, counting
// its clicks.
class ButtonTest : public ::testing::Test {
  protected:
    // The window must be active and the button focused before any key event, or the keys would not
    // reach it.
    ButtonTest() {
        window.resize(274, 230);
        ask->setGeometry(184, 8, 75, 65);
        ask->onClicked = [this] { ++clicks; };
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        ask->setFocus();
        EXPECT_TRUE(ask->hasFocus());
    }

    // Declared before ask so it exists when ask's initializer makes it the parent, and it deletes
    // the button.
    QWidget window;
    Button* ask = new Button(FromGbk(AskCaptionBytes), &window);
    int clicks = 0;
};

TEST_F(ButtonTest, AMouseClickOverTheButtonRunsTheHandlerOnRelease) {
    // (37, 32) is the middle of the 75 x 65 button: 75 / 2 and 65 / 2, rounded down.
    QTest::mousePress(ask, Qt::LeftButton, {}, QPoint(37, 32));
    EXPECT_EQ(clicks, 0);
    QTest::mouseRelease(ask, Qt::LeftButton, {}, QPoint(37, 32));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasingOutsideTheButtonClicksNothing) {
    QTest::mousePress(ask, Qt::LeftButton, {}, QPoint(37, 32));
    QTest::mouseRelease(ask, Qt::LeftButton, {}, QPoint(-20, 100));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, SpaceClicksOnceOnItsRelease) {
    QTest::keyPress(ask, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    QTest::keyRelease(ask, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
}

class EnterKey : public ButtonTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(EnterKey, NeverClicks) {
    QTest::keyClick(ask, GetParam());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ask->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterKey, ::testing::Values(Qt::Key_Return, Qt::Key_Enter));

TEST_F(ButtonTest, TheCaptionFitsOnTheButton) {
    const QFontMetrics metrics(ask->font());
    EXPECT_EQ(ask->font().pixelSize(), DefaultGuiFont().pixelSize());
    // For the 75-pixel button, the caption must advance less than 67 pixels.
    EXPECT_LT(metrics.horizontalAdvance(ask->text()), ask->width() - 8);
}

}  // namespace
}  // namespace lingxi
