#pragma once

// The window's pixels as the tests of both programs at other scales read them: the lines of a
// text over the background, and the background picture as a scaled screen should show it, made
// by the tests themselves from their own decode: smoothly, or stretched by repeated pixels as a
// program that does not scale it smoothly shows it.
#include <utility>
#include <vector>

#include "Picture.h"

namespace lingxi::e2e {

// Ink differs from the picture beneath by more than this.
inline constexpr int InkTolerance = 60;
// A smooth scaling of the same decode comes within this of the screen in every channel of every
// pixel; a stretch by repeated pixels does not.
inline constexpr int PictureTolerance = 4;

// The runs of rows of `area` that hold ink: pixels that differ from the background tiled from
// `tile` by more than `tolerance` in some channel, the text and its engraved copy alike.
std::vector<std::pair<int, int>> InkLines(const Picture& picture, const Rect& area,
                                          const Picture& tile, int tolerance);

// The picture resampled to the given size: bilinear between pixel centres, edges repeated.
Picture Bilinear(const Picture& source, int width, int height);

// Each pixel repeated or dropped: the stretch a program that does not scale its picture
// smoothly shows.
Picture NearestNeighbour(const Picture& source, int width, int height);

// The background picture's tile at a resolution, made from the tests' own decode: scaled
// smoothly, as the screen should show it, and stretched by repeated pixels, as it must not.
struct ScaledTiles {
    Picture smooth;
    Picture stretched;
};
ScaledTiles TilesAt(const Picture& decoded, int dpi);

// The largest difference of a channel between the screen's `area` and the tile picture laid
// from the client's top-left corner.
int LargestDifferenceFromTiles(const Picture& screen, const Rect& area, const Picture& tile);

}  // namespace lingxi::e2e
