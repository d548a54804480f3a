#pragma once

#include <QGuiApplication>
#include <QtGlobal>

namespace lingxi::fuzzing {

// Qt's image plugins warn about every damaged input; millions of those would bury the
// fuzzer's own report.
inline void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The application that QPixmap, QCursor and QIcon need, on the offscreen platform so that no
// display is involved. Made once per fuzzing process and kept until it ends.
inline void StartFuzzingApplication() {
    qInstallMessageHandler(DropMessage);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argumentCount = 1;
    static char programName[] = "lingxi_fuzzer";
    static char* arguments[] = {programName, nullptr};
    static QGuiApplication application(argumentCount, arguments);
}

}  // namespace lingxi::fuzzing
