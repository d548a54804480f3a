#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Colour.h"
#include "Text.h"

namespace lingxi {

// How a digit box is made.
struct EditBoxSettings {
    Colour textColour = Black;
    Colour backColour = White;
    std::vector<unsigned char> font;       // a FontDescription block; empty for the default font
    std::int32_t horizontalAlignment = 0;  // 1 centre, 2 right, anything else left
    std::int32_t hideSelection = 1;        // not 0: selection shown only while focused
    std::int32_t maxLength = 0;            // 0: no limit of the box's own
    std::int32_t border = 1;               // 1: sunken 2-pixel edge, anything else none
};

// How a label is made.
struct TransLabelSettings {
    Text text;
    std::int32_t effect = 0;          // 1 engraved, 2 embossed, 3 shadow, anything else none
    std::vector<unsigned char> font;  // a FontDescription block; empty for the default font
    Colour textColour = Black;
    std::int32_t horizontalAlignment = 0;  // 1 centre, 2 right, anything else left
    std::int32_t wordWrap = 0;             // exactly 1: lines wrapped to the width
    std::int32_t verticalAlignment = 1;    // single line: 1 middle, 2 bottom, anything else top
};

// A digit box of the main window: the digits centred in the Song face at 40 pixels of the given
// weight (FontDescription::BoldWeight or NormalWeight), selection shown only while focused.
EditBoxSettings DigitBoxSettings(Colour text, Colour back, std::int32_t weight);

// A label of the main window: black, engraved, wrapped, showing the given GBK bytes.
TransLabelSettings LabelSettings(std::string_view text);

}  // namespace lingxi
