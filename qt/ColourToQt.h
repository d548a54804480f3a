#pragma once

#include <QColor>
#include <QPalette>

#include "Colour.h"

namespace lingxi {

// A program colour as Qt draws it; the face-colour marker is looked up in the palette each time.
inline QColor ToQColor(Colour colour, const QPalette& palette) {
    if (colour == FaceColour) return palette.color(QPalette::Button);
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

}  // namespace lingxi
