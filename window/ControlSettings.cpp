/*
 * Builds edit-box and label settings, setting the fixed choices and leaving every other field at
 * its zero default.
 */
#include "ControlSettings.h"

#include "FontDescription.h"

namespace lingxi {

EditBoxSettings DigitBoxSettings(Colour text, Colour back, std::int32_t weight) {
    EditBoxSettings settings{};
    settings.textColour = text;
    settings.backColour = back;
    settings.font = SongFontBlock(weight);
    settings.horizontalAlignment = 1;  // centred
    settings.hideSelection = 1;
    settings.maxLength = 0;
    settings.border = 1;
    return settings;
}

TransLabelSettings LabelSettings(std::string_view text) {
    TransLabelSettings settings{};
    settings.text = Text::FromBytes(text);
    // Effect 1 paints a white copy one scaled pixel down and to the right, beneath the text.
    settings.effect = 1;  // engraved
    settings.textColour = Black;
    settings.horizontalAlignment = 0;
    // With wrapping on, the label's format takes DT_WORDBREAK and never reads the vertical
    // alignment below.
    settings.wordWrap = 1;
    settings.verticalAlignment = 0;
    return settings;
}

}  // namespace lingxi
