#pragma once

#include <QObject>

namespace lingxi {

class MainWindow;

// Installed on the application, so that the main window sees every event addressed to it or
// to one of its controls before the control does.
class InputFilter final : public QObject {
  public:
    explicit InputFilter(MainWindow& window) : window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MainWindow& window_;
};

}  // namespace lingxi
