// Writes the program's icon set as the PNG files that the desktop installs:
//   lingxi_icon_png <icon file> <side>=<png file>...
// Each PNG holds the image of the given side from the icon file, read by the program's own icon
// file reader, so the desktop shows the same pictures as Windows does from that file.
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "IconFile.h"

namespace {

std::vector<unsigned char> ReadFile(const char* file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The icon file's image of exactly this side; a scaled stand-in would hide a missing size.
std::optional<QImage> ImageOfSide(const std::vector<unsigned char>& icon, int side) {
    const std::size_t count = lingxi::IconFileImageCount(icon, lingxi::IconFileType::Icon);
    for (std::size_t index = 0; index < count; ++index) {
        std::optional<lingxi::IconFileImage> image =
            lingxi::ReadIconFileImage(icon, lingxi::IconFileType::Icon, index);
        if (image && image->image.width() == side && image->image.height() == side) {
            return std::move(image->image);
        }
    }
    return std::nullopt;
}

// One "<side>=<png file>" argument.
bool WriteIconPng(const std::vector<unsigned char>& icon, const std::string& request) {
    const std::size_t split = request.find('=');
    int side = 0;
    try {
        side = split == std::string::npos ? 0 : std::stoi(request.substr(0, split));
    } catch (const std::exception&) {
        side = 0;
    }
    if (side <= 0) {
        std::fprintf(stderr, "not <side>=<png file>: %s\n", request.c_str());
        return false;
    }
    const std::string file = request.substr(split + 1);
    const std::optional<QImage> picture = ImageOfSide(icon, side);
    if (!picture) {
        std::fprintf(stderr, "the icon file has no %d x %d image\n", side, side);
        return false;
    }
    if (!picture->save(QString::fromStdString(file), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lingxi_icon_png <icon file> <side>=<png file>...\n");
        return 2;
    }
    const std::vector<unsigned char> icon = ReadFile(argv[1]);
    if (lingxi::IconFileImageCount(icon, lingxi::IconFileType::Icon) == 0) {
        std::fprintf(stderr, "%s is no icon file\n", argv[1]);
        return 1;
    }
    for (int argument = 2; argument < argc; ++argument) {
        if (!WriteIconPng(icon, argv[argument])) return 1;
    }
    return 0;
}
