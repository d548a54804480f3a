// A second floor: the one-colour window with one line of text in the program's default face.
// It shows what any Qt program pays for drawing text at all (the font configuration, the font
// database and one font), apart from what the program itself adds.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int ClientWidth = 268;
constexpr int ClientHeight = 239;
constexpr QColor Fill(0x3C, 0x78, 0xB4);

// A window in one colour with a line of text.
class TextFloorWindow final : public QWidget {
  public:
    TextFloorWindow() {
        setFixedSize(ClientWidth, ClientHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont face(QStringLiteral("AR PL UMing CN"));
        face.setPixelSize(12);
        face.setStyleStrategy(QFont::NoAntialias);
        setFont(face);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Fill);
        painter.drawText(QPoint(8, 120), QString::fromUtf8("问问灵犀"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TextFloorWindow window;
    window.show();
    return application.exec();
}
