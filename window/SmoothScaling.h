#pragma once

#include "JpegDecoder.h"

namespace lingxi {

// The picture resampled to the given size by bilinear interpolation between the centres of its
// pixels, so an enlarged picture is smooth rather than made of repeated pixels: blended across,
// then down, each rounded to a whole level, with weights in 1/256ths. Edges repeat the outermost
// pixels. A picture with no pixels, or a size of zero or less, gives an empty one.
RgbRows ScaledSmoothly(const RgbRows& picture, int width, int height);

}  // namespace lingxi
