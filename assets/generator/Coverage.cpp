/*
 * Holds per-pixel coverage as a row-major grid of doubles and builds it from Qt paths by painting
 * them into an alpha image. Filled and Stroked are the sources; Blurred, Shifted and Without each
 * return a new grid and leave this one untouched. At reads 0 for any pixel off the grid, which
 * lets blur and shift treat the outside as uncovered.
 */
#include "Coverage.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace lingxi::assets {
Coverage::Coverage(QSize size)
    : size(size), values(static_cast<std::size_t>(size.width() * size.height()), 0.0) {}

double Coverage::At(int x, int y) const {
    // Out-of-range reads give 0 rather than failing, so callers may read past the edges.
    if (x < 0 || y < 0 || x >= size.width() || y >= size.height()) return 0.0;
    return values[static_cast<std::size_t>(y * size.width() + x)];
}

// Unchecked: callers pass only coordinates inside the grid.
double& Coverage::Ref(int x, int y) {
    return values[static_cast<std::size_t>(y * size.width() + x)];
}

Coverage Coverage::Filled(QSize size, const QPainterPath& shape) {
    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        // The painter is scoped so it finishes painting before pixels are read back.
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, Qt::black);
    }
    Coverage coverage(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            coverage.Ref(x, y) = qAlpha(painted.pixel(x, y)) / 255.0;
    }
    return coverage;
}

Coverage Coverage::Stroked(QSize size, const QPainterPath& line, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return Filled(size, stroker.createStroke(line));
}

Coverage Coverage::Blurred(int radius, int passes) const {
    Coverage blurred = *this;
    // Edges count outside pixels as 0 yet still divide by the full span; with radius 1 (span 3) a
    // lone full pixel becomes 1/3 in three columns, then 1/9 over a 3 × 3 block.
    const double span = 2.0 * radius + 1.0;
    for (int pass = 0; pass < passes; ++pass) {
        Coverage across(size);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                double sum = 0.0;
                for (int d = -radius; d <= radius; ++d) sum += blurred.At(x + d, y);
                across.Ref(x, y) = sum / span;
            }
        }
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                double sum = 0.0;
                for (int d = -radius; d <= radius; ++d) sum += across.At(x, y + d);
                blurred.Ref(x, y) = sum / span;
            }
        }
    }
    return blurred;
}

Coverage Coverage::Shifted(int dx, int dy) const {
    Coverage shifted(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) shifted.Ref(x, y) = At(x - dx, y - dy);
    }
    return shifted;
}

Coverage Coverage::Without(const Coverage& other) const {
    Coverage rest(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Clamped at 0 so a larger value in other never gives negative coverage.
            rest.Ref(x, y) = std::max(0.0, At(x, y) - other.At(x, y));
        }
    }
    return rest;
}

}  // namespace lingxi::assets
