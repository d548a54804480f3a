#pragma once

#include <QPainterPath>
#include <QSize>
#include <vector>

namespace lingxi::assets {

// How much of each pixel a shape covers, from 0 to 1, row by row: the stencil through which a
// colour is laid on a picture.
class Coverage {
  public:
    explicit Coverage(QSize size);

    // Antialiased coverage of a filled path, or of its outline drawn `width` pixels wide.
    static Coverage Filled(QSize size, const QPainterPath& shape);
    static Coverage Stroked(QSize size, const QPainterPath& line, double width);

    QSize Size() const { return size; }
    double At(int x, int y) const;

    // A soft halo: the coverage spread by `passes` box blurs of the given radius.
    Coverage Blurred(int radius, int passes) const;
    // Moved by whole pixels; what moves in from outside is uncovered.
    Coverage Shifted(int dx, int dy) const;
    // Each row weighed by `weightOfRow(y)`, e.g. to fade a shape from top to bottom.
    template <typename Weight>
    Coverage WeighedByRow(Weight weightOfRow) const {
        Coverage weighed = *this;
        for (int y = 0; y < size.height(); ++y) {
            const double weight = weightOfRow(y);
            for (int x = 0; x < size.width(); ++x) weighed.Ref(x, y) *= weight;
        }
        return weighed;
    }
    // Covered here but not in `other`.
    Coverage Without(const Coverage& other) const;

  private:
    double& Ref(int x, int y);

    QSize size;
    std::vector<double> values;
};

}  // namespace lingxi::assets
