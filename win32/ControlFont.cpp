#include "ControlFont.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "FontDescription.h"
#include "GbkCodec.h"

namespace lingxi::win32 {

namespace {

LOGFONTW ToLogFont(const FontDescription& description) {
    LOGFONTW font{};
    font.lfHeight = description.height;
    font.lfWidth = description.width;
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

ControlFont::ControlFont(std::span<const unsigned char> block) {
    if (const std::optional<FontDescription> description = FontDescription::FromBlock(block)) {
        const LOGFONTW font = ToLogFont(*description);
        made_.Reset(CreateFontIndirectW(&font));
    }
}

HFONT ControlFont::Handle() const {
    if (made_) return made_.Get();
    // A stock object: shared, never deleted.
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace lingxi::win32
