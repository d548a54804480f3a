#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <vector>

#include "Coverage.h"

namespace lingxi::assets {

// A picture built by laying colours one over another through coverage stencils, kept in
// straight (not premultiplied) alpha. A colour laid over itself therefore stays exactly that
// colour, however translucent the layers are.
class LayeredPicture {
  public:
    explicit LayeredPicture(QSize size);

    // Lays `colour` over the picture wherever `stencil` covers, at `opacity` times its cover.
    void Lay(const Coverage& stencil, QColor colour, double opacity = 1.0);

    // The result as straight-alpha ARGB32 pixels.
    QImage ToImage() const;

  private:
    struct Pixel {
        double red = 0.0;
        double green = 0.0;
        double blue = 0.0;
        double alpha = 0.0;
    };

    QSize size;
    std::vector<Pixel> pixels;
};

}  // namespace lingxi::assets
