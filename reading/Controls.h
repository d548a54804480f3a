#pragma once

#include "Colour.h"
#include "Text.h"

namespace lingxi {

// What the reading needs of a digit box: its whole text, written and read back.
class DigitBox {
  public:
    virtual ~DigitBox() = default;
    virtual void SetText(const Text& text) = 0;
    // A copy of what the box shows; missing when the box is empty.
    virtual Text GetText() const = 0;
};

// What the reading and the hidden message need of a label: its colour and its text, each
// on the screen by the time the call returns.
class Label {
  public:
    virtual ~Label() = default;
    virtual void SetTextColour(Colour colour) = 0;
    virtual void SetText(const Text& text) = 0;
};

}  // namespace lingxi
