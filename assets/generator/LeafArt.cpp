#include "LeafArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <array>

#include "StraightAlpha.h"

namespace lingxi::assets {
namespace {

// The side the leaf was laid out at; every other side scales that layout.
constexpr int kDesignSide = 32;

// A maple leaf in a 100 × 100 box, tip up, its blade meeting the stem at (50, 76). The right
// half from the tip down; the left half mirrors it.
constexpr std::array<QPointF, 13> kRightHalf{{{50, 2},
                                              {57, 17},
                                              {65, 12},
                                              {63, 31},
                                              {80, 18},
                                              {78, 31},
                                              {97, 28},
                                              {87, 42},
                                              {98, 49},
                                              {78, 58},
                                              {82, 69},
                                              {62, 64},
                                              {52, 76}}};
constexpr QPointF kStemJoint(50, 74);
constexpr QPointF kStemEnd(50, 118);
// The tips of the five main lobes, where the veins run from the stem joint.
constexpr std::array<QPointF, 5> kLobeTips{{{50, 6}, {92, 30}, {8, 30}, {80, 66}, {20, 66}}};

QPolygonF LeafOutline() {
    QPolygonF outline;
    for (const QPointF& point : kRightHalf) outline << point;
    for (auto point = kRightHalf.rbegin() + 1; point != kRightHalf.rend() - 1; ++point) {
        outline << QPointF(100.0 - point->x(), point->y());
    }
    outline << kRightHalf.front();
    return outline;
}

}  // namespace

QImage DrawLeaf(int side) {
    const double enlargement = double(side) / kDesignSide;
    QImage painted(side, side, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaning to the right, so that the stem ends at the lower left.
    QTransform place;
    place.translate(16.8 * enlargement, 15.5 * enlargement)
        .rotate(38)
        .scale(0.255 * enlargement, 0.255 * enlargement)
        .translate(-50, -50);
    painter.setTransform(place);

    QPainterPath blade;
    blade.addPolygon(LeafOutline());
    blade.closeSubpath();
    QRadialGradient colours(QPointF(50, 40), 52);
    colours.setColorAt(0.0, QColor(255, 170, 40));
    colours.setColorAt(0.45, QColor(240, 105, 25));
    colours.setColorAt(0.8, QColor(205, 45, 25));
    colours.setColorAt(1.0, QColor(150, 50, 25));
    painter.fillPath(blade, colours);
    painter.setPen(QPen(QColor(125, 35, 20), 3.0));
    painter.drawPath(blade);

    painter.setPen(QPen(QColor(120, 60, 25), 4.0, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& tip : kLobeTips) painter.drawLine(kStemJoint, tip);
    painter.setPen(QPen(QColor(70, 40, 20), 5.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kStemJoint, kStemEnd);
    painter.end();
    return ToStraightAlpha(painted);
}

}  // namespace lingxi::assets
