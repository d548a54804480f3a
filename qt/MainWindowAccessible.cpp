#include "MainWindowAccessible.h"

#include "MainWindow.h"

namespace lingxi {

namespace {

QAccessibleInterface* DescribeMainWindow(const QString&, QObject* object) {
    auto* window = dynamic_cast<MainWindow*>(object);
    // Qt's accessibility cache owns the description and drops it with the window.
    return window != nullptr ? new MainWindowAccessible(window) : nullptr;
}

}  // namespace

// Qt's Window role is what AT-SPI calls a frame.
MainWindowAccessible::MainWindowAccessible(MainWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QString MainWindowAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) return widget()->windowTitle();
    return QAccessibleWidget::text(kind);
}

void RegisterMainWindowAccessible() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(DescribeMainWindow);
}

}  // namespace lingxi
