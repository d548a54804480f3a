#include "CursorArt.h"

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "Coverage.h"
#include "LayeredPicture.h"

namespace lingxi::assets {
namespace {

// The side the cursors were laid out at; every other side scales that layout.
constexpr int kDesignSide = 32;
const QColor kPink(255, 64, 159);
const QColor kWhite(255, 255, 255);
const QColor kLightBlue(150, 212, 255);
const QColor kGlowBlue(30, 110, 240);

// The layout at 32 × 32 carried over to a cursor of another side. At 32 every length and place
// comes out exactly as laid out.
class CursorScale {
  public:
    explicit CursorScale(int side) : side_(side), enlargement_(double(side) / kDesignSide) {}

    QSize Size() const { return {side_, side_}; }
    double Length(double designed) const { return designed * enlargement_; }
    QPointF Place(QPointF designed) const { return {Length(designed.x()), Length(designed.y())}; }
    // The pixel under a designed hotspot's point: the tip drawn there falls on a pixel's centre.
    QPoint Hotspot(QPoint designed) const {
        return {int(std::lround(Length(designed.x()))), int(std::lround(Length(designed.y())))};
    }
    // A whole number of pixels, at least one.
    int Pixels(int designed) const { return std::max(1, int(std::lround(Length(designed)))); }
    // A halo as soft at this scale as `passes` box blurs of `radius` are at 32: the passes are
    // chosen so that the spread (the variance of the blur, radius × (radius + 1) / 3 a pass) grows
    // with the square of the scale.
    Coverage Blurred(const Coverage& shape, int radius, int passes) const {
        const int scaledRadius = Pixels(radius);
        const double spread = passes * enlargement_ * enlargement_ * radius * (radius + 1);
        const int scaledPasses =
            std::max(1, int(std::lround(spread / (scaledRadius * (scaledRadius + 1)))));
        return shape.Blurred(scaledRadius, scaledPasses);
    }

  private:
    int side_;
    double enlargement_;
};

// The classic pointer arrow with its tip at the origin, pointing up and to the left.
QPainterPath ArrowFromTip(QPointF tip, double scale) {
    const QPolygonF outline{{0.0, 0.0},  {0.0, 16.0}, {3.8, 12.4},  {6.6, 18.6},
                            {9.2, 17.4}, {6.5, 11.6}, {11.6, 11.6}, {0.0, 0.0}};
    QPainterPath arrow;
    arrow.addPolygon(QTransform().translate(tip.x(), tip.y()).scale(scale, scale).map(outline));
    arrow.closeSubpath();
    return arrow;
}

// The centre of pixel `pixel`, where a hotspot's point sits.
QPointF CentreOf(QPoint pixel) {
    return {pixel.x() + 0.5, pixel.y() + 0.5};
}

}  // namespace

CursorArt DrawAskCursor(int side) {
    const CursorScale scale(side);
    const QSize size = scale.Size();
    const QPoint hotspot = scale.Hotspot({8, 3});
    const QPainterPath arrow = ArrowFromTip(CentreOf(hotspot), scale.Length(1.15));
    const Coverage body = Coverage::Filled(size, arrow);
    const int top = hotspot.y();
    const int bottom = top + scale.Pixels(22);
    // Denser at the tip, fainter towards the tail.
    const Coverage fadingBody = body.WeighedByRow([&](int y) {
        const double along = std::clamp((y - top) / double(bottom - top), 0.0, 1.0);
        return 0.95 - 0.45 * along;
    });

    QPainterPath question;
    question.moveTo(scale.Place({17.8, 4.8}));
    question.cubicTo(scale.Place({18.0, 1.2}), scale.Place({24.4, 1.0}), scale.Place({24.2, 4.8}));
    question.cubicTo(scale.Place({24.0, 7.0}), scale.Place({21.1, 7.2}), scale.Place({21.1, 9.6}));
    const QPainterPath questionDot = [&] {
        QPainterPath dot;
        dot.addEllipse(scale.Place({21.1, 12.4}), scale.Length(1.2), scale.Length(1.2));
        return dot;
    }();
    const Coverage questionInk = Coverage::Stroked(size, question, scale.Length(2.0));
    const Coverage dotInk = Coverage::Filled(size, questionDot);
    const Coverage questionHalo =
        scale.Blurred(Coverage::Stroked(size, question, scale.Length(3.6)), 1, 2);
    const Coverage dotHalo = scale.Blurred(Coverage::Filled(size, questionDot), 1, 2);

    LayeredPicture picture(size);
    picture.Lay(scale.Blurred(body, 1, 3), kPink, 0.55);
    picture.Lay(questionHalo, kPink, 0.7);
    picture.Lay(dotHalo, kPink, 0.7);
    picture.Lay(fadingBody, kPink);
    picture.Lay(Coverage::Stroked(size, arrow, scale.Length(1.2)), kWhite);
    picture.Lay(questionInk, kWhite);
    picture.Lay(dotInk, kWhite);
    return {picture.ToImage(), hotspot};
}

CursorArt DrawExplanationCursor(int side) {
    const CursorScale scale(side);
    const QSize size = scale.Size();
    const QPoint hotspot = scale.Hotspot({9, 5});
    const QPainterPath arrow = ArrowFromTip(CentreOf(hotspot), scale.Length(1.1));
    const Coverage body = Coverage::Filled(size, arrow);
    const int shift = scale.Pixels(1);

    LayeredPicture picture(size);
    // The glow falls to the lower right, as if lit from the upper left.
    picture.Lay(scale.Blurred(scale.Blurred(body, 1, 2).Shifted(shift, shift), 1, 2).Without(body),
                kGlowBlue, 1.0);
    picture.Lay(body, kLightBlue, 0.8);
    picture.Lay(Coverage::Stroked(size, arrow, scale.Length(1.2)), kWhite);
    return {picture.ToImage(), hotspot};
}

CursorArt DrawVerdictCursor(int side) {
    const CursorScale scale(side);
    const QSize size = scale.Size();
    const QPoint hotspot = scale.Hotspot({14, 14});
    const QPointF centre = CentreOf(hotspot);
    const auto centredSquare = [&](double half) {
        return QRectF(centre.x() - scale.Length(half), centre.y() - scale.Length(half),
                      scale.Length(2 * half), scale.Length(2 * half));
    };
    QPainterPath square;
    square.addRoundedRect(centredSquare(9.5), scale.Length(4.5), scale.Length(4.5));
    QPainterPath innerBorder;
    innerBorder.addRoundedRect(centredSquare(7.0), scale.Length(2.5), scale.Length(2.5));
    QPainterPath dot;
    dot.addRect(centredSquare(1.5));
    const Coverage body = Coverage::Filled(size, square);

    LayeredPicture picture(size);
    picture.Lay(scale.Blurred(body, 1, 3), kPink, 0.6);
    picture.Lay(body, kPink, 0.75);
    picture.Lay(Coverage::Stroked(size, innerBorder, scale.Length(1.2)), kWhite);
    picture.Lay(Coverage::Filled(size, dot), kWhite);
    return {picture.ToImage(), hotspot};
}

}  // namespace lingxi::assets
