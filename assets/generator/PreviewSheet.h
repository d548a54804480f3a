#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace lingxi::assets {

// A sheet for looking the pictures over: the background as it is, and beside it the icon and
// the three cursors enlarged four times on a checkerboard, each cursor's hotspot ringed in
// green; below them every image of the icon set and the larger cursors at their own size, each
// on a checkerboard, hotspots ringed in green. The pictures are read back from the written files in
// `folder` with the program's own readers, so the sheet shows what the program will show. None if a
// file cannot be read.
std::optional<QImage> DrawPreviewSheet(const std::filesystem::path& folder);

}  // namespace lingxi::assets
