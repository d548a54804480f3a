#pragma once

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>

#include "Colour.h"

namespace lingxi::pixels {

// What the window shows now on the offscreen screen, without painting anything anew. After a
// call that paints at once, this tells whether it really did.
inline QImage OnScreen(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A left click at a point of the window, delivered to the widget under it as the window system
// would deliver it.
inline void ClickAt(QWidget& window, QPoint at) {
    QWidget* target = window.childAt(at);
    if (target == nullptr) target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
}

inline QRgb ToRgb(Colour colour) {
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// The smallest rectangle holding every pixel of `area` that passes the test; empty when none.
inline QRect BoundsOf(const QImage& image, const QRect& area,
                      const std::function<bool(QPoint, QRgb)>& passes) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (passes(QPoint(x, y), image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline QRect BoundsOfColour(const QImage& image, const QRect& area, QRgb colour) {
    return BoundsOf(image, area, [colour](QPoint, QRgb pixel) { return pixel == colour; });
}

// Pixels of `image` inside `area` that differ from `reference`.
inline QRect BoundsOfChanges(const QImage& image, const QImage& reference, const QRect& area) {
    return BoundsOf(image, area,
                    [&](QPoint at, QRgb pixel) { return pixel != reference.pixel(at); });
}

}  // namespace lingxi::pixels
