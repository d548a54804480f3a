// A start whose window cannot be made: the modal error box, and after OK the end with −1 and
// without the exit hook. The program here is the program's own start-up with the tests' routines
// (tests/qt/startup): a window opener that fails, as the shipped one does when no window can be
// made, and an exit hook that says on standard error that it ran.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <iterator>

#include "ChildProcess.h"
#include "PrivateHome.h"
#include "RunningLingxi.h"
#include "TemporaryFolder.h"
#include "VirtualDesktop.h"
#include "Waiting.h"
#include "XConnection.h"

namespace lingxi::e2e {
namespace {

constexpr char ExitHookRan[] = "ExitHook ran\n";
constexpr char StartFailure[] = "载入启动窗口失败";
constexpr Rgb Black{0, 0, 0};

// The text as the program draws it in its default GUI font, AR PL UMing CN at 12 pixels without
// antialiasing, which draws the face's hand-tuned bitmaps: which pixels are ink, the rest none.
// Drawn here on the offscreen platform with the system's font settings, as the program has them.
Picture TextInDefaultFont(const std::string& text) {
    int argumentCount = 1;
    char name[] = "e2e_tests";
    char* arguments[] = {name, nullptr};
    const QGuiApplication application(argumentCount, arguments);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    const QString string = QString::fromStdString(text);
    const QRect bounds = QFontMetrics(font).boundingRect(string);
    QImage image(bounds.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(-bounds.x(), -bounds.y(), string);
    painter.end();
    std::vector<Rgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            pixels.push_back({static_cast<std::uint8_t>(qRed(pixel)),
                              static_cast<std::uint8_t>(qGreen(pixel)),
                              static_cast<std::uint8_t>(qBlue(pixel))});
        }
    return Picture(image.width(), image.height(), std::move(pixels));
}

// Whether the picture shows the text pixel for pixel somewhere: black exactly where the text has
// ink, and no black where it has none.
bool Shows(const Picture& picture, const Picture& text) {
    const auto ink = [](Rgb pixel) { return pixel == Black; };
    for (int top = 0; top + text.Height() <= picture.Height(); ++top)
        for (int left = 0; left + text.Width() <= picture.Width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < text.Height(); ++y)
                for (int x = 0; same && x < text.Width(); ++x)
                    same = ink(picture.At(left + x, top + y)) == ink(text.At(x, y));
            if (same) return true;
        }
    return false;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FailedStart, ShowsTheErrorBoxAndAfterOkEndsWith255WithoutTheExitHook) {
    TemporaryFolder folder;
    // This test program draws the expected text itself, with no font settings of the runner.
    const PrivateHome ownHome(folder.Path() / "tests");
    ReplaceOwnEnvironment(ownHome.Environment(SystemSearchPath, {"QT_QPA_PLATFORM=offscreen"}));
    const Picture expectedText = TextInDefaultFont(StartFailure);

    VirtualDesktop desktop(1024, 768, folder.Path());
    XConnection x(desktop.DisplayName());
    const std::filesystem::path errors = folder.Path() / "errors";
    ChildProcess program(ChildProcess::Options{
        .arguments = {LINGXI_TEST_ROUTINES_BINARY, "fail-to-open"},
        .environment = desktop.ProgramEnvironment(SystemSearchPath),
        .errorPath = errors.string(),
    });

    WindowId box = 0;
    WaitUntil([&] {
        for (WindowId candidate : x.Clients())
            if (x.Title(candidate) == WindowTitle && x.IsShown(candidate) &&
                x.ActiveWindow() == candidate)
                box = candidate;
        return box != 0 || !program.IsRunning();
    });
    ASSERT_NE(box, 0u) << "no active window titled " << WindowTitle;
    EXPECT_EQ(x.Clients(), std::vector<WindowId>{box}) << "a window besides the error box";
    EXPECT_TRUE(x.HasState(box, "_NET_WM_STATE_MODAL"));
    const std::optional<Rect> client = x.ClientOnScreen(box);
    ASSERT_TRUE(client.has_value());
    EXPECT_TRUE(WaitUntil([&] { return Shows(x.Grab(*client), expectedText); }))
        << "the box does not show " << StartFailure;
    ASSERT_FALSE(program.AwaitEnd(std::chrono::milliseconds(300)).has_value())
        << "the program ended before OK was pressed";

    x.PressKeys({XK_Return});
    const std::optional<Ending> ending = program.AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "still running after OK";
    EXPECT_TRUE(ending->exited) << "ended by signal " << ending->signal;
    EXPECT_EQ(ending->code, 255);
    EXPECT_EQ(ReadAll(errors), "") << "the exit hook ran, or the program complained";
}

// The same program with a window that opens: the exit hook runs once at the normal end, so its
// absence above is the failed start's doing.
TEST(FailedStart, TheSameStartUpRunsTheExitHookAfterANormalEnd) {
    RunningLingxi lingxi(RunningLingxi::Options{.program = LINGXI_TEST_ROUTINES_BINARY});
    lingxi.X().PressKeys({XK_Escape});
    const std::optional<Ending> ending = lingxi.Program().AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "still running";
    EXPECT_TRUE(ending->exited) << "ended by signal " << ending->signal;
    EXPECT_EQ(ending->code, 0);
    EXPECT_EQ(lingxi.ErrorOutput(), ExitHookRan);
}

}  // namespace
}  // namespace lingxi::e2e
