// The icons the desktop shows for the installed program: one PNG file for each side of the
// hicolor theme, each pixel for pixel the image of that side in the committed icon set, read here
// on its own.
#include <gtest/gtest.h>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::size_t LittleEndian32(const Bytes& bytes, std::size_t at) {
    return static_cast<std::size_t>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
                                    bytes.at(at + 3) << 24);
}

// The image of the given side in the icon set: 32 bits a pixel stored as blue, green, red and
// alpha, rows bottom up after a 40-byte header; or a PNG file, which Qt decodes.
std::optional<QImage> IconSetImage(int side) {
    std::ifstream in(LINGXI_ICON_SET, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), {}};
    const std::size_t count = file.at(4) | file.at(5) << 8;
    for (std::size_t entry = 6; entry < 6 + 16 * count; entry += 16) {
        // A stored side of 0 stands for 256.
        if ((file.at(entry) == 0 ? 256 : file.at(entry)) != side) continue;
        const std::size_t size = LittleEndian32(file, entry + 8);
        const std::size_t at = LittleEndian32(file, entry + 12);
        if (file.at(at) == 0x89) {
            return QImage::fromData(&file.at(at), static_cast<int>(size), "PNG")
                .convertToFormat(QImage::Format_ARGB32);
        }
        QImage image(side, side, QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y) {
            const std::size_t row = at + 40 + static_cast<std::size_t>((side - 1 - y) * side * 4);
            for (int x = 0; x < side; ++x) {
                const std::size_t pixel = row + static_cast<std::size_t>(x) * 4;
                image.setPixel(x, y,
                               qRgba(file.at(pixel + 2), file.at(pixel + 1), file.at(pixel),
                                     file.at(pixel + 3)));
            }
        }
        return image;
    }
    return std::nullopt;
}

class DesktopIconTest : public ::testing::TestWithParam<int> {};

TEST_P(DesktopIconTest, IsTheIconSetsImageOfItsSide) {
    const int side = GetParam();
    const std::optional<QImage> wanted = IconSetImage(side);
    ASSERT_TRUE(wanted.has_value()) << "the icon set has no " << side << " x " << side << " image";
    const std::string file = std::string(LINGXI_ICON_DIR) + "/" + std::to_string(side) + "x" +
                             std::to_string(side) + "/" + LINGXI_APP_ID + ".png";
    SCOPED_TRACE(file);
    QImage installed(QString::fromStdString(file), "PNG");
    ASSERT_FALSE(installed.isNull());
    // Compared premultiplied: where a pixel is transparent its colour does not count.
    const QImage expected = wanted->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    installed = installed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(installed.size(), QSize(side, side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            ASSERT_EQ(installed.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
        }
    }
}

// The sides of the desktop's hicolor theme that launchers, menus and software catalogues use.
INSTANTIATE_TEST_SUITE_P(HicolorSides, DesktopIconTest,
                         ::testing::Values(16, 24, 32, 48, 64, 128, 256));

}  // namespace
