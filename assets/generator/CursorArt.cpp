#include "CursorArt.h"

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

#include "Coverage.h"
#include "LayeredPicture.h"

namespace lingxi::assets {
namespace {

constexpr QSize kCursorSize(32, 32);
const QColor kPink(255, 64, 159);
const QColor kWhite(255, 255, 255);
const QColor kLightBlue(150, 212, 255);
const QColor kGlowBlue(30, 110, 240);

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

CursorArt DrawAskCursor() {
    const QPoint hotspot(8, 3);
    const QPainterPath arrow = ArrowFromTip(CentreOf(hotspot), 1.15);
    const Coverage body = Coverage::Filled(kCursorSize, arrow);
    const int top = hotspot.y();
    const int bottom = top + 22;
    // Denser at the tip, fainter towards the tail.
    const Coverage fadingBody = body.WeighedByRow([&](int y) {
        const double along = std::clamp((y - top) / double(bottom - top), 0.0, 1.0);
        return 0.95 - 0.45 * along;
    });

    QPainterPath question;
    question.moveTo(17.8, 4.8);
    question.cubicTo(18.0, 1.2, 24.4, 1.0, 24.2, 4.8);
    question.cubicTo(24.0, 7.0, 21.1, 7.2, 21.1, 9.6);
    const QPainterPath questionDot = [] {
        QPainterPath dot;
        dot.addEllipse(QPointF(21.1, 12.4), 1.2, 1.2);
        return dot;
    }();
    const Coverage questionInk = Coverage::Stroked(kCursorSize, question, 2.0);
    const Coverage dotInk = Coverage::Filled(kCursorSize, questionDot);
    const Coverage questionHalo = Coverage::Stroked(kCursorSize, question, 3.6).Blurred(1, 2);
    const Coverage dotHalo = Coverage::Filled(kCursorSize, questionDot).Blurred(1, 2);

    LayeredPicture picture(kCursorSize);
    picture.Lay(body.Blurred(1, 3), kPink, 0.55);
    picture.Lay(questionHalo, kPink, 0.7);
    picture.Lay(dotHalo, kPink, 0.7);
    picture.Lay(fadingBody, kPink);
    picture.Lay(Coverage::Stroked(kCursorSize, arrow, 1.2), kWhite);
    picture.Lay(questionInk, kWhite);
    picture.Lay(dotInk, kWhite);
    return {picture.ToImage(), hotspot};
}

CursorArt DrawExplanationCursor() {
    const QPoint hotspot(9, 5);
    const QPainterPath arrow = ArrowFromTip(CentreOf(hotspot), 1.1);
    const Coverage body = Coverage::Filled(kCursorSize, arrow);

    LayeredPicture picture(kCursorSize);
    // The glow falls to the lower right, as if lit from the upper left.
    picture.Lay(body.Blurred(1, 2).Shifted(1, 1).Blurred(1, 2).Without(body), kGlowBlue, 1.0);
    picture.Lay(body, kLightBlue, 0.8);
    picture.Lay(Coverage::Stroked(kCursorSize, arrow, 1.2), kWhite);
    return {picture.ToImage(), hotspot};
}

CursorArt DrawVerdictCursor() {
    const QPoint hotspot(14, 14);
    const QPointF centre = CentreOf(hotspot);
    QPainterPath square;
    square.addRoundedRect(QRectF(centre.x() - 9.5, centre.y() - 9.5, 19.0, 19.0), 4.5, 4.5);
    QPainterPath innerBorder;
    innerBorder.addRoundedRect(QRectF(centre.x() - 7.0, centre.y() - 7.0, 14.0, 14.0), 2.5, 2.5);
    QPainterPath dot;
    dot.addRect(QRectF(hotspot.x() - 1.0, hotspot.y() - 1.0, 3.0, 3.0));
    const Coverage body = Coverage::Filled(kCursorSize, square);

    LayeredPicture picture(kCursorSize);
    picture.Lay(body.Blurred(1, 3), kPink, 0.6);
    picture.Lay(body, kPink, 0.75);
    picture.Lay(Coverage::Stroked(kCursorSize, innerBorder, 1.2), kWhite);
    picture.Lay(Coverage::Filled(kCursorSize, dot), kWhite);
    return {picture.ToImage(), hotspot};
}

}  // namespace lingxi::assets
