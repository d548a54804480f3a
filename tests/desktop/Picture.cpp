#include "Picture.h"

#include <QImage>
#include <cstdlib>
#include <set>
#include <stdexcept>

namespace lingxi::e2e {

namespace {
constexpr int InkTolerance = 48;
}

Picture::Picture(int width, int height, std::vector<Rgb> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    if (width < 0 || height < 0 ||
        this->pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("picture size does not match its pixels");
}

Picture Picture::Part(const Rect& area) const {
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 ||
        area.x + area.width > width || area.y + area.height > height)
        throw std::out_of_range("part outside the picture");
    std::vector<Rgb> part;
    part.reserve(static_cast<std::size_t>(area.width * area.height));
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) part.push_back(At(x, y));
    return Picture(area.width, area.height, std::move(part));
}

bool Picture::SaveAsPng(const std::filesystem::path& file) const {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = At(x, y);
            image.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
        }
    return image.save(QString::fromStdString(file.string()), "PNG");
}

bool IsNear(Rgb pixel, Rgb wanted, int tolerance) {
    return std::abs(pixel.red - wanted.red) <= tolerance &&
           std::abs(pixel.green - wanted.green) <= tolerance &&
           std::abs(pixel.blue - wanted.blue) <= tolerance;
}

int NewPixelsNear(const Picture& now, const Picture& before, Rgb ink) {
    if (now.Width() != before.Width() || now.Height() != before.Height())
        throw std::invalid_argument("pictures of different sizes");
    int count = 0;
    for (int y = 0; y < now.Height(); ++y)
        for (int x = 0; x < now.Width(); ++x)
            if (IsNear(now.At(x, y), ink, InkTolerance) &&
                !IsNear(before.At(x, y), ink, InkTolerance))
                ++count;
    return count;
}

std::size_t CountColours(const Picture& picture) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb pixel = picture.At(x, y);
            colours.insert(
                static_cast<std::uint32_t>(pixel.red << 16 | pixel.green << 8 | pixel.blue));
        }
    return colours.size();
}

}  // namespace lingxi::e2e
