#pragma once

#include <QAccessibleWidget>

namespace lingxi {

class MainWindow;

// What a screen reader learns of the main window: a frame named by its title, so the window is
// announced when it opens. A plain widget would be a nameless filler.
class MainWindowAccessible final : public QAccessibleWidget {
  public:
    explicit MainWindowAccessible(MainWindow* window);

    QString text(QAccessible::Text kind) const override;
};

// Lets Qt's accessibility describe the main window by MainWindowAccessible. Calling it again
// changes nothing.
void RegisterMainWindowAccessible();

}  // namespace lingxi
