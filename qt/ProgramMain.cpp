// Start-up, the event loop and the end of the program. The one file of the reading logic that
// knows the toolkit; it only wires the window to the reading.
#include "ProgramMain.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "Button.h"
#include "ControlFont.h"
#include "EditBox.h"
#include "EmbeddedAssets.h"
#include "GbkCodec.h"
#include "InputFilter.h"
#include "MainWindow.h"
#include "MenuKeyStyle.h"
#include "Messages.h"
#include "ProgramStarter.h"
#include "RandomSource.h"
#include "ReadingBindings.h"
#include "TickCounter.h"
#include "TransLabel.h"

namespace lingxi {

namespace {

constexpr int FailedStart = -1;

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

}  // namespace

int ShutDown(ProgramState& state, int exitCode) {
    if (state.exitHook != nullptr) {
        auto hook = state.exitHook;
        state.exitHook = nullptr;
        hook();
    }
    return exitCode;
}

int ProgramMain(ProgramState& state, const char* programPath, const StartRoutines& routines) {
    qInstallMessageHandler(ReportFatal);
    // The program takes no command line: the toolkit sees only the program's name.
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programPath), nullptr};
    QApplication application(argumentCount, arguments);
    qInstallMessageHandler(nullptr);
    // The controls draw in fonts of their own. With the default GUI font as the toolkit's default
    // as well, no other face is loaded only to lay out a control before it gets its own.
    QApplication::setFont(DefaultGuiFont());
    // The application owns its style.
    QApplication::setStyle(new MenuKeyStyle);

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (routines.startUpHook != nullptr) routines.startUpHook();
    state.exitHook = routines.exitHook;

    SystemTickCounter ticks;
    RandomSource random(ticks);
    SystemProgramStarter starter;
    MainWindow window(BackgroundPictureData());
    BindReading(window, random, starter);
    InputFilter filter(window);
    application.installEventFilter(&filter);

    if (!routines.openWindow(window)) {
        QMessageBox::critical(nullptr, FromGbk(WindowTitleBytes), FromGbk(StartFailureBytes));
        state.exitHook = nullptr;
        return FailedStart;
    }
    return application.exec();
}

}  // namespace lingxi
