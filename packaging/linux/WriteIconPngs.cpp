// Writes the program's window icon as the PNG files that the desktop installs:
//   lingxi_icon_png <32x32 png> <16x16 png>
// The pictures come from the icon built into the program and pass through the window's own icon
// reader, so the desktop shows exactly the icons of the window. Needs a Qt platform; the build runs
// it on the offscreen one.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdio>

#include "EmbeddedAssets.h"
#include "IconReader.h"

namespace {

// The window icon at one side, exactly as the window holds it; a scaled stand-in would hide a
// missing size, so a picture of any other size is refused.
bool WriteIconPng(const QIcon& icon, int side, const char* file) {
    const QImage picture = icon.pixmap(QSize(side, side), 1.0).toImage();
    if (picture.size() != QSize(side, side)) {
        std::fprintf(stderr, "the window icon has no %d x %d picture\n", side, side);
        return false;
    }
    if (!picture.save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", file);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt takes its own options out of the command line first.
    const QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: lingxi_icon_png <32x32 png> <16x16 png>\n");
        return 2;
    }
    const QIcon icon = lingxi::ReadIcon(lingxi::ProgramIconData());
    if (icon.isNull()) {
        std::fprintf(stderr, "the program holds no usable icon\n");
        return 1;
    }
    const bool written = WriteIconPng(icon, lingxi::kLargeIconSide, argv[1]) &&
                         WriteIconPng(icon, lingxi::kSmallIconSide, argv[2]);
    return written ? 0 : 1;
}
