#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace lingxi::e2e {

// One image of an icon file as the file stores it, read here on the format's own terms, apart
// from the program and the system: its colour pixels as blue, green, red and alpha (a palette
// image's colours from its palette, with alpha 0), and its 1-bit transparency mask, both top row
// first. Only uncompressed images of 8 or 32 bits a pixel, the kinds the committed icons hold.
struct IconFileImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<std::uint8_t> colour;  // 4 bytes a pixel
    std::vector<bool> transparent;     // the mask: set where the image lets through what is below
};

// The image of the given side in the icon file; nothing when the file holds none of that side in
// a kind this reader knows.
std::optional<IconFileImage> ReadIconFileImage(const std::filesystem::path& file, int side);

}  // namespace lingxi::e2e
