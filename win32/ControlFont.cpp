#include "ControlFont.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "FontDescription.h"
#include "GbkCodec.h"
#include "ScreenResolution.h"

namespace lingxi::win32 {

namespace {

HFONT DefaultFont() {
    // A stock object: shared, never deleted.
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

LOGFONTW ToLogFont(const FontDescription& description, Scale scale) {
    LOGFONTW font{};
    font.lfHeight = scale.Of(description.height);
    font.lfWidth = scale.Of(description.width);
    font.lfEscapement = description.escapement;
    font.lfOrientation = description.orientation;
    font.lfWeight = description.weight;
    font.lfItalic = description.italic;
    font.lfUnderline = description.underline;
    font.lfStrikeOut = description.strikeOut;
    // These four follow the window system, whatever the record says.
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    font.lfQuality = PROOF_QUALITY;

    const auto& name = description.faceName;
    const auto nameEnd = std::find(name.begin(), name.end(), '\0');
    const std::wstring face =
        FromGbk(std::string_view(reinterpret_cast<const char*>(name.data()),
                                 static_cast<std::size_t>(nameEnd - name.begin())));
    // LF_FACESIZE counts the terminating zero.
    const std::size_t kept = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    std::copy_n(face.begin(), kept, font.lfFaceName);
    return font;
}

}  // namespace

ControlFont::ControlFont(std::span<const unsigned char> block, Scale scale) {
    if (const std::optional<FontDescription> description = FontDescription::FromBlock(block)) {
        const LOGFONTW font = ToLogFont(*description, scale);
        made_.Reset(CreateFontIndirectW(&font));
        return;
    }
    // The stock font is made for the system's resolution; a window on a screen of another one
    // gets a copy of it at that resolution's size.
    const Scale system = ScreenResolution::OfSystem();
    if (scale == system) return;
    LOGFONTW font{};
    if (GetObjectW(DefaultFont(), sizeof font, &font) != sizeof font) return;
    font.lfHeight = scale.Of(MulDiv(font.lfHeight, Scale::BaseDpi, system.Dpi()));
    font.lfWidth = scale.Of(MulDiv(font.lfWidth, Scale::BaseDpi, system.Dpi()));
    made_.Reset(CreateFontIndirectW(&font));
}

HFONT ControlFont::Handle() const {
    if (made_) return made_.Get();
    return DefaultFont();
}

}  // namespace lingxi::win32
