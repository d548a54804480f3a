// The floor the program is measured against: the least a Qt Widgets program does to show a
// window of the same client size, painted in one colour and nothing else.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int ClientWidth = 268;
constexpr int ClientHeight = 239;
constexpr QColor Fill(0x3C, 0x78, 0xB4);

// A window that covers its client area with one colour.
class FloorWindow final : public QWidget {
  public:
    FloorWindow() {
        setFixedSize(ClientWidth, ClientHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Fill); }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FloorWindow window;
    window.show();
    return application.exec();
}
