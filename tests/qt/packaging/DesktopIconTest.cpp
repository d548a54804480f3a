// The icons the desktop shows for the installed program: the program icon at 32 × 32 pixel for
// pixel, and at 16 × 16 scaled down from it, each checked against the committed icon file read
// here on its own.
#include <gtest/gtest.h>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The one 32 × 32 image of the committed icon file: a palette of 256 colours stored as blue,
// green, red and a spare byte, then one palette index a pixel, then a mask of one bit a pixel in
// which 1 is transparent; both rows bottom up, each row a multiple of 4 bytes.
QImage CommittedIcon() {
    std::ifstream in(LINGXI_PROGRAM_ICON, std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), {}};
    const auto at32 = [&](std::size_t at) {
        return static_cast<std::size_t>(file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16 |
                                        file.at(at + 3) << 24);
    };
    const std::size_t palette = at32(18) + 40;
    const std::size_t indices = palette + 256 * 4;
    const std::size_t mask = indices + 32 * 32;
    QImage icon(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        const auto row = static_cast<std::size_t>(31 - y);
        for (int x = 0; x < 32; ++x) {
            const auto column = static_cast<std::size_t>(x);
            const bool transparent = (file.at(mask + row * 4 + column / 8) >> (7 - x % 8)) & 1;
            const std::size_t colour = palette + 4 * file.at(indices + row * 32 + column);
            icon.setPixel(x, y,
                          transparent
                              ? qRgba(0, 0, 0, 0)
                              : qRgb(file.at(colour + 2), file.at(colour + 1), file.at(colour)));
        }
    }
    return icon;
}

// Each pixel the mean of a 2 × 2 block, taken over the colours weighted by their opacity.
QImage HalvedIcon(const QImage& large) {
    const QImage weighted = large.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage small(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            int sum[4] = {};
            for (const QPoint at : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y),
                                    QPoint(2 * x, 2 * y + 1), QPoint(2 * x + 1, 2 * y + 1)}) {
                const QRgb pixel = weighted.pixel(at);
                sum[0] += qRed(pixel);
                sum[1] += qGreen(pixel);
                sum[2] += qBlue(pixel);
                sum[3] += qAlpha(pixel);
            }
            small.setPixel(
                x, y,
                qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
        }
    }
    return small;
}

struct DesktopIcon {
    const char* file;
    QImage expected;
    int tolerance;  // per channel, for the rounding of a mean and of the file's plain colours
};

TEST(DesktopIconTest, ShowsTheProgramIconAtEachSize) {
    const QImage large = CommittedIcon();
    for (const DesktopIcon& desktop : {DesktopIcon{LINGXI_LARGE_ICON, large, 0},
                                       DesktopIcon{LINGXI_SMALL_ICON, HalvedIcon(large), 1}}) {
        SCOPED_TRACE(desktop.file);
        // Compared premultiplied: where a pixel is transparent its colour does not count.
        const QImage expected =
            desktop.expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage installed = QImage(QString::fromLocal8Bit(desktop.file))
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(installed.size(), expected.size());
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb want = expected.pixel(x, y), got = installed.pixel(x, y);
                const int off = std::max(
                    {std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                     std::abs(qBlue(got) - qBlue(want)), std::abs(qAlpha(got) - qAlpha(want))});
                ASSERT_LE(off, desktop.tolerance)
                    << x << ", " << y << ": " << std::hex << got << " for " << want;
            }
        }
    }
}

}  // namespace
