// Start-up, the event loop and the end of the program. The one file of the reading logic that
// knows the toolkit; it only wires the window to the reading.
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "EmbeddedAssets.h"
#include "FontDescription.h"
#include "GbkCodec.h"
#include "InputFilter.h"
#include "MainWindow.h"
#include "MenuKeyStyle.h"
#include "Messages.h"
#include "ProgramStarter.h"
#include "RandomSource.h"
#include "ReadingBindings.h"
#include "TickCounter.h"

namespace {

constexpr int FailedStart = -1;

// Where program-wide preparation and release would go; this program needs none.
void StartUpHook() {}
void ExitHook() {}

// The toolkit ends the process when it cannot start, most often for want of a display: say why
// and end with the failed-start code instead of aborting with a core dump.
void ReportFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "lingxi: %s\n", text.constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "lingxi: cannot start without a usable display\n");
        std::fflush(stderr);
        _exit(FailedStart & 0xFF);
    }
}

// What start-up takes and ShutDown gives back.
struct ProgramState {
    void (*exitHook)() = nullptr;
};

int ShutDown(ProgramState& state, int exitCode) {
    if (state.exitHook != nullptr) {
        auto hook = state.exitHook;
        state.exitHook = nullptr;
        hook();
    }
    return exitCode;
}

// Runs the program until its window is gone; the exit code for ShutDown.
int ProgramMain(ProgramState& state, const char* programPath) {
    qInstallMessageHandler(ReportFatal);
    // The program takes no command line: the toolkit sees only the program's name.
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programPath), nullptr};
    QApplication application(argumentCount, arguments);
    qInstallMessageHandler(nullptr);
    // The controls draw in fonts of their own. With the default GUI font as the toolkit's default
    // as well, no other face is loaded only to lay out a control before it gets its own.
    QApplication::setFont(lingxi::DefaultGuiFont());
    // The application owns its style.
    QApplication::setStyle(new lingxi::MenuKeyStyle);

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    StartUpHook();
    state.exitHook = ExitHook;

    lingxi::SystemTickCounter ticks;
    lingxi::RandomSource random(ticks);
    lingxi::SystemProgramStarter starter;
    lingxi::MainWindow window(lingxi::BackgroundPictureData());
    lingxi::BindReading(window, random, starter);
    lingxi::InputFilter filter(window);
    application.installEventFilter(&filter);

    if (!window.Open()) {
        QMessageBox::critical(nullptr, lingxi::FromGbk(lingxi::WindowTitleBytes),
                              lingxi::FromGbk(lingxi::StartFailureBytes));
        state.exitHook = nullptr;
        return FailedStart;
    }
    return application.exec();
}

}  // namespace

int main(int, char** argv) {
    ProgramState state;
    const int exitCode = ProgramMain(state, argv[0]);
    return ShutDown(state, exitCode);
}
