// What a screen reader finds in the window: names, roles, the digits and the verdict, and the
// announcement of every verdict.
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "Button.h"
#include "EditBox.h"
#include "EmbeddedAssets.h"
#include "FixedTickCounter.h"
#include "GbkCodec.h"
#include "InputFilter.h"
#include "MainWindow.h"
#include "Messages.h"
#include "ProgramStarter.h"
#include "RandomSource.h"
#include "ReadingBindings.h"
#include "TransLabel.h"

// Names read out in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace lingxi {
namespace {

// Turns Qt's accessibility on, as a running screen reader does, and keeps every name change
// reported while it lives, with the name read at that moment. Qt reports to a plain function,
// which finds the recorder of this thread through `current`.
class NameChangeRecorder {
  public:
    NameChangeRecorder()
        : platform(*QGuiApplicationPrivate::platformIntegration()->accessibility()),
          wasActive(platform.isActive()) {
        current = this;
        platform.setActive(true);
        previousHandler = QAccessible::installUpdateHandler(&Record);
    }
    ~NameChangeRecorder() {
        QAccessible::installUpdateHandler(previousHandler);
        platform.setActive(wasActive);
        current = nullptr;
    }
    NameChangeRecorder(const NameChangeRecorder&) = delete;
    NameChangeRecorder& operator=(const NameChangeRecorder&) = delete;

    std::vector<QString> NamesOf(const QObject& object) const {
        std::vector<QString> names;
        for (const auto& [source, name] : changes)
            if (source == &object) names.push_back(name);
        return names;
    }

  private:
    static void Record(QAccessibleEvent* event) {
        if (current != nullptr && event->type() == QAccessible::NameChanged)
            current->changes.push_back(
                {event->object(), event->accessibleInterface()->text(QAccessible::Name)});
    }

    static inline thread_local NameChangeRecorder* current = nullptr;
    QPlatformAccessibility& platform;
    bool wasActive;
    QAccessible::UpdateHandler previousHandler = nullptr;
    std::vector<std::pair<const QObject*, QString>> changes;
};

class NoStarter final : public ProgramStarter {
  public:
    bool StartProgram(const Text&) override { return true; }
};

QAccessibleInterface& Describe(QObject& object) {
    QAccessibleInterface* description = QAccessible::queryAccessibleInterface(&object);
    if (description == nullptr) throw std::runtime_error("no accessible description");
    return *description;
}

QString NameOf(QObject& object) {
    return Describe(object).text(QAccessible::Name);
}

// The window as start-up wires it; a first press of the ask button gives 4 and 1.
class ScreenReaderTest : public ::testing::Test {
  protected:
    ScreenReaderTest() : window(BackgroundPictureData()), filter(window) {
        SeedCounter = 0;
        BindReading(window, random, starter);
        qApp->installEventFilter(&filter);
        EXPECT_TRUE(window.Open());
    }
    ~ScreenReaderTest() override { qApp->removeEventFilter(&filter); }

    FixedTickCounter ticks{1000};
    RandomSource random{ticks};
    NoStarter starter;
    MainWindow window;
    InputFilter filter;
};

TEST_F(ScreenReaderTest, EveryControlIsNamedByItsMeaningOrTextInCreationOrder) {
    QString explanation = FromGbk(ExplanationBytes);
    explanation.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const struct {
        QWidget& control;
        QObject& reads;  // what holds the name, the role and the value
        QString name;
        QAccessible::Role role;
    } controls[] = {
        {window.InFavourBox(), *window.InFavourBox().Field(), QStringLiteral("应该指数"),
         QAccessible::EditableText},
        {window.AgainstBox(), *window.AgainstBox().Field(), QStringLiteral("不应该指数"),
         QAccessible::EditableText},
        {window.AskButton(), window.AskButton(), QStringLiteral("问问灵犀"), QAccessible::Button},
        {window.Explanation(), window.Explanation(), explanation, QAccessible::StaticText},
        {window.Verdict(), window.Verdict(), QString(), QAccessible::StaticText},
    };
    QAccessibleInterface& windowDescription = Describe(window);
    ASSERT_EQ(windowDescription.childCount(), static_cast<int>(std::size(controls)));
    for (int i = 0; i < windowDescription.childCount(); ++i) {
        const auto& [control, reads, name, role] = controls[i];
        SCOPED_TRACE(control.objectName().toStdString());
        EXPECT_EQ(windowDescription.child(i)->object(), &control);
        EXPECT_EQ(NameOf(control), name);
        EXPECT_EQ(NameOf(reads), name);
        EXPECT_EQ(Describe(reads).role(), role);
        // The box's text band is what a reader meets inside the box.
        if (&reads != &control) {
            EXPECT_EQ(Describe(control).child(0)->object(), &reads);
        }
    }
}

// AT-SPI shows Qt's Window role as a frame, which a screen reader announces by its name when the
// window opens.
TEST_F(ScreenReaderTest, TheWindowIsAFrameNamedByItsTitle) {
    QAccessibleInterface& windowDescription = Describe(window);
    EXPECT_EQ(windowDescription.role(), QAccessible::Window);
    EXPECT_EQ(windowDescription.text(QAccessible::Name), QStringLiteral("问问灵犀V2.0"));
}

TEST_F(ScreenReaderTest, TheBoxesDigitsReadAsTheirValues) {
    QTest::mouseClick(&window.AskButton(), Qt::LeftButton);
    EXPECT_EQ(Describe(*window.InFavourBox().Field()).text(QAccessible::Value), "4");
    EXPECT_EQ(Describe(*window.AgainstBox().Field()).text(QAccessible::Value), "1");
    // What the user types in place of the digit is read out at once.
    window.AgainstBox().Field()->selectAll();
    QTest::keyClicks(window.AgainstBox().Field(), "2");
    EXPECT_EQ(Describe(*window.AgainstBox().Field()).text(QAccessible::Value), "2");
}

TEST_F(ScreenReaderTest, EveryVerdictAndTheHiddenMessageAreAnnouncedAsTheVerdictsName) {
    const NameChangeRecorder recorder;
    std::vector<QString> written;
    for (int press = 0; press < 12; ++press) {
        QTest::mouseClick(&window.AskButton(), Qt::LeftButton);
        // A tie writes nothing; an equal verdict is written, and announced, all the same.
        if (window.InFavourBox().GetText() != window.AgainstBox().GetText())
            written.push_back(FromGbk(window.Verdict().text().Bytes()));
    }
    QTest::mouseClick(&window.Verdict(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    written.push_back(FromGbk(HiddenMessageBytes));

    EXPECT_EQ(recorder.NamesOf(window.Verdict()), written);
    EXPECT_EQ(NameOf(window.Verdict()), written.back());
    // The presses repeat a verdict at least once, so a repetition was heard too.
    EXPECT_NE(std::adjacent_find(written.begin(), written.end()), written.end());
}

TEST_F(ScreenReaderTest, ALabelReadsAsItShowsWithoutMnemonicMarks) {
    const struct {
        std::string_view text;
        QString name;
    } cases[] = {
        {"", ""},
        {"&x and &&", "x and &"},
        {"one\r\ntwo", "one\ntwo"},
        {"tail&", "tail"},
    };
    for (const auto& [text, name] : cases) {
        window.Verdict().SetText(Text::FromBytes(text));
        EXPECT_EQ(NameOf(window.Verdict()), name) << text;
    }
}

}  // namespace
}  // namespace lingxi
