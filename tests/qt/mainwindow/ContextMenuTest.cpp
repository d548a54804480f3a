// A digit box's context menu is a window of its own: the keys pressed in it are the menu's, not
// the main window's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "Button.h"
#include "EditBox.h"
#include "EmbeddedAssets.h"
#include "FixedTickCounter.h"
#include "InputFilter.h"
#include "MainWindow.h"
#include "RandomSource.h"
#include "ReadingBindings.h"
#include "RecordingStarter.h"
#include "TransLabel.h"

namespace lingxi {
namespace {

// The window as start-up wires it, opened, with the first box's text band focused.
class ContextMenuTest : public ::testing::Test {
  protected:
    ContextMenuTest() : window(BackgroundPictureData()), filter(window) {
        SeedCounter = 0;
        BindReading(window, random, starter);
        qApp->installEventFilter(&filter);
    }
    ~ContextMenuTest() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        qApp->removeEventFilter(&filter);
    }

    void SetUp() override {
        ASSERT_TRUE(window.Open());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        field()->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field());
    }

    QLineEdit* field() const { return window.InFavourBox().Field(); }

    // Asks the box for its menu as the menu key does; the menu that opened.
    QMenu* OpenMenu() {
        const QPoint at(5, 5);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, field()->mapToGlobal(at));
        QApplication::sendEvent(field(), &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    FixedTickCounter ticks{1000};
    RandomSource random{ticks};
    RecordingStarter starter;
    MainWindow window;
    InputFilter filter;
};

TEST_F(ContextMenuTest, EscClosesOnlyTheMenu) {
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr) << "the box opened no menu";

    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stayed open";
    EXPECT_TRUE(window.isVisible()) << "Esc in the menu closed the window";
    EXPECT_EQ(QApplication::focusWidget(), field());

    // With the menu gone, Esc in the box is the window's again.
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ContextMenuTest, TabAndAltF4InTheMenuLeaveTheWindowAndTheFocusAlone) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Tab, Qt::NoModifier},
                {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_F4, Qt::AltModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr) << "the box opened no menu";
        QTest::keyClick(menu, k.key, k.modifiers);
        EXPECT_TRUE(window.isVisible()) << "the key in the menu closed the window";
        if (QApplication::activePopupWidget() == menu) {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), field()) << "the key in the menu moved the focus";
        if (!window.isVisible()) {
            ASSERT_TRUE(window.Open());
        }
        field()->setFocus(Qt::MouseFocusReason);
    }
}

}  // namespace
}  // namespace lingxi
