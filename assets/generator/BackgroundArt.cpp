/*
 * Paints the main window's background with Qt: a grey ground under a warm radial light, then a
 * cartoon girl built from ellipses, polygons and painter paths. DrawBackground runs the helpers in
 * a fixed order on one painter, and each later layer paints over the earlier ones, so the back
 * hair lies under the face and the bangs and features lie over it. Every shape is placed from
 * kFace, so moving that point moves the whole figure. Ellipses and polygons rely on the painter
 * having no pen.
 */
#include "BackgroundArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace lingxi::assets {
namespace {

// The picture's size in pixels; shapes that reach past it, such as the shirt's right end at x 272,
// are clipped by the image.
constexpr int kWidth = 263;
constexpr int kHeight = 275;

const QColor kGround(208, 208, 210);
const QColor kWarmLight(236, 230, 224);
const QColor kHair(232, 190, 132);
const QColor kHairLight(246, 218, 170);
const QColor kHairShade(214, 168, 112);
const QColor kSkin(255, 230, 210);
const QColor kSkinShade(246, 212, 190);
const QColor kBlush(255, 170, 175);
const QColor kFeatures(150, 100, 80);
const QColor kMouth(232, 128, 128);
const QColor kTongue(250, 176, 170);
const QColor kShirt(255, 224, 150);
const QColor kShirtShade(246, 206, 126);
const QColor kCollar(255, 252, 244);
const QColor kRibbon(255, 168, 196);

// The girl's face is centred here; everything of her is placed from it.
constexpr QPointF kFace(186, 166);

void DrawGround(QPainter& painter) {
    // A Format_RGB32 image starts with undefined pixels, so this first layer must cover all of it.
    painter.fillRect(0, 0, kWidth, kHeight, kGround);
    // A soft warm light behind the girl; the upper left keeps the plain grey.
    QRadialGradient light(kFace + QPointF(0, 10), 150);
    // The light is centred at (186, 176) with radius 150; the corner (0, 0) lies about 256 px
    // away, beyond the radius, so it gets alpha 0 and stays grey, while opacity is 110 at 82.5 px
    // from the centre.
    light.setColorAt(0.0, kWarmLight);
    light.setColorAt(0.55, QColor(kWarmLight.red(), kWarmLight.green(), kWarmLight.blue(), 110));
    light.setColorAt(1.0, QColor(kWarmLight.red(), kWarmLight.green(), kWarmLight.blue(), 0));
    painter.fillRect(0, 0, kWidth, kHeight, light);
}

void DrawBody(QPainter& painter) {
    QPainterPath shirt;
    shirt.moveTo(92, kHeight);
    shirt.cubicTo(96, 246, 130, 232, 166, 228);
    shirt.lineTo(206, 228);
    shirt.cubicTo(242, 232, 268, 246, 272, kHeight);
    shirt.closeSubpath();
    QLinearGradient shirtColour(0, 228, 0, kHeight);
    shirtColour.setColorAt(0.0, kShirt);
    shirtColour.setColorAt(1.0, kShirtShade);
    painter.fillPath(shirt, shirtColour);

    // The neck, with the collar round it.
    painter.fillRect(QRectF(172, 206, 28, 28), kSkinShade);
    // Painted after the neck rectangle (y 206 to 234), the collar hides its lower end; the face,
    // painted later, hides its top.
    QPainterPath collar;
    collar.moveTo(160, 229);
    collar.quadTo(172, 246, 186, 238);
    collar.quadTo(200, 246, 212, 229);
    collar.quadTo(200, 236, 186, 231);
    collar.quadTo(172, 236, 160, 229);
    painter.fillPath(collar, kCollar);
}

void DrawHairBehind(QPainter& painter) {
    // Centred 10 px above the face and wider than its 50 px radius, this ellipse leaves a rim of
    // hair round the face once the face is drawn.
    painter.setBrush(kHair);
    painter.drawEllipse(kFace + QPointF(0, -10), 66, 64);
    // Two bunches tied with ribbons, one on each side.
    for (const double side : {-1.0, 1.0}) {
        const QPointF bunch = kFace + QPointF(side * 64, 8);
        painter.setBrush(kHair);
        painter.drawEllipse(bunch, 17, 26);
        painter.setBrush(kHairShade);
        painter.drawEllipse(bunch + QPointF(side * 3, 10), 9, 12);
        const QPointF knot = kFace + QPointF(side * 56, -22);
        painter.setBrush(kRibbon);
        QPolygonF bow{knot, knot + QPointF(-11, -8), knot + QPointF(-11, 8)};
        painter.drawPolygon(bow);
        bow = QPolygonF{knot, knot + QPointF(11, -8), knot + QPointF(11, 8)};
        painter.drawPolygon(bow);
        painter.drawEllipse(knot, 3.5, 3.5);
    }
}

void DrawFace(QPainter& painter) {
    // The gradient's centre sits up and left of the face and stays flat to 60 % of its 70 px
    // radius (42 px), so only the lower right rim darkens.
    QRadialGradient skin(kFace + QPointF(-10, -14), 70);
    skin.setColorAt(0.0, kSkin);
    skin.setColorAt(0.6, kSkin);
    skin.setColorAt(1.0, kSkinShade);
    painter.setBrush(skin);
    painter.drawEllipse(kFace + QPointF(0, 4), 50, 50);

    // Ears peeping out beside the cheeks.
    painter.setBrush(kSkinShade);
    painter.drawEllipse(kFace + QPointF(-49, 10), 7, 10);
    painter.drawEllipse(kFace + QPointF(49, 10), 7, 10);

    // Rosy cheeks.
    for (const double side : {-1.0, 1.0}) {
        const QPointF cheek = kFace + QPointF(side * 30, 20);
        QRadialGradient blush(cheek, 13);
        blush.setColorAt(0.0, QColor(kBlush.red(), kBlush.green(), kBlush.blue(), 170));
        blush.setColorAt(1.0, QColor(kBlush.red(), kBlush.green(), kBlush.blue(), 0));
        painter.setBrush(blush);
        painter.drawEllipse(cheek, 13, 10);
    }
}

void DrawBangs(QPainter& painter) {
    QPainterPath bangs;
    const QPointF f = kFace;
    // The outline runs over the crown from temple to temple, then back along a scalloped lower
    // edge whose curves dip between ends 22 to 24 px above the face centre, hiding the forehead.
    bangs.moveTo(f + QPointF(-56, 6));
    bangs.cubicTo(f + QPointF(-62, -50), f + QPointF(-20, -70), f + QPointF(4, -66));
    bangs.cubicTo(f + QPointF(40, -66), f + QPointF(64, -42), f + QPointF(56, 6));
    bangs.quadTo(f + QPointF(50, -18), f + QPointF(40, -22));
    bangs.quadTo(f + QPointF(32, -14), f + QPointF(22, -22));
    bangs.quadTo(f + QPointF(10, -12), f + QPointF(0, -24));
    bangs.quadTo(f + QPointF(-12, -12), f + QPointF(-22, -22));
    bangs.quadTo(f + QPointF(-34, -14), f + QPointF(-42, -22));
    bangs.quadTo(f + QPointF(-50, -18), f + QPointF(-56, 6));
    painter.fillPath(bangs, kHair);

    // A sheen across the top of the head.
    QPainterPath sheen;
    sheen.moveTo(f + QPointF(-36, -46));
    sheen.quadTo(f + QPointF(-8, -62), f + QPointF(22, -54));
    sheen.quadTo(f + QPointF(-6, -54), f + QPointF(-36, -46));
    painter.setPen(QPen(kHairLight, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(sheen);
    painter.setPen(Qt::NoPen);
}

void DrawFeatures(QPainter& painter) {
    const QPointF f = kFace;
    // Eyes closed in a happy smile, curving upwards.
    painter.setPen(QPen(kFeatures, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath eye;
        // Each eye is a quadratic arc with ends 3 px below its centre and a control 8 px above, so
        // its top lands at 0.25·3 + 0.5·(−8) + 0.25·3 = −2.5 px.
        const QPointF centre = f + QPointF(side * 19, 4);
        eye.moveTo(centre + QPointF(-8, 3));
        eye.quadTo(centre + QPointF(0, -8), centre + QPointF(8, 3));
        painter.drawPath(eye);
    }
    // A small nose.
    painter.setPen(QPen(kSkinShade.darker(112), 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(f + QPointF(-3, 18));
    nose.quadTo(f + QPointF(0, 21), f + QPointF(3, 18));
    painter.drawPath(nose);
    painter.setPen(Qt::NoPen);

    // A wide open smile with the tongue showing.
    QPainterPath mouth;
    mouth.moveTo(f + QPointF(-15, 27));
    mouth.quadTo(f + QPointF(0, 31), f + QPointF(15, 27));
    // The lower lip's controls sit 17 px below the corners, so its lowest point, at t = 0.5, is 27
    // + 0.75·17 = 39.75 px below the face centre.
    mouth.cubicTo(f + QPointF(12, 44), f + QPointF(-12, 44), f + QPointF(-15, 27));
    painter.fillPath(mouth, kMouth);
    // save/restore limits the clip to the tongue; its ellipse spans 35 to 47 px below the centre,
    // so only about 5 px show above the lip's lowest point.
    painter.save();
    painter.setClipPath(mouth);
    painter.setBrush(kTongue);
    painter.drawEllipse(f + QPointF(0, 41), 10, 6);
    painter.restore();
}

}  // namespace

QImage DrawBackground() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    DrawGround(painter);
    DrawHairBehind(painter);
    DrawBody(painter);
    DrawFace(painter);
    DrawBangs(painter);
    DrawFeatures(painter);
    // Ends painting while the painter still refers to picture, before the image is returned.
    painter.end();
    return picture;
}

}  // namespace lingxi::assets
