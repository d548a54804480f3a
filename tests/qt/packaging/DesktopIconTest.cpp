// The icons the desktop shows for the installed program are the window's own icons, pixel for
// pixel, at both sizes.
#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "EmbeddedAssets.h"
#include "IconReader.h"

namespace {

struct DesktopIcon {
    int side;
    const char* file;
};

TEST(DesktopIconTest, EqualsTheWindowIconAtEachSize) {
    const QIcon windowIcon = lingxi::ReadIcon(lingxi::ProgramIconData());
    ASSERT_FALSE(windowIcon.isNull());
    for (const DesktopIcon& desktop : {DesktopIcon{lingxi::kLargeIconSide, LINGXI_LARGE_ICON},
                                       DesktopIcon{lingxi::kSmallIconSide, LINGXI_SMALL_ICON}}) {
        SCOPED_TRACE(desktop.file);
        // Both sides are compared premultiplied, the form in which the window holds its icon.
        const QImage expected = windowIcon.pixmap(QSize(desktop.side, desktop.side), 1.0)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage installed = QImage(QString::fromLocal8Bit(desktop.file))
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(installed.size(), QSize(desktop.side, desktop.side));
        ASSERT_EQ(expected.size(), installed.size());
        for (int y = 0; y < desktop.side; ++y)
            for (int x = 0; x < desktop.side; ++x)
                ASSERT_EQ(installed.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
    }
}

}  // namespace
