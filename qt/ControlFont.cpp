#include "ControlFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

#include "FontDescription.h"
#include "GbkCodec.h"
#include "Messages.h"

namespace lingxi {

namespace {

// The Song/Ming face installed with the program's dependencies.
constexpr const char* SongFamily = "AR PL UMing CN";
constexpr int DefaultPixelSize = 12;
// Larger heights than this are nonsense for a control and would only make the rasteriser work.
constexpr std::int32_t LargestHeight = 2048;

// The installed family for a face name, with the Windows names of the Song face mapped to the
// Ming face we ship with; an empty or unknown face falls back to the default face.
QString ResolveFamily(const QString& face) {
    static const QStringList songNames = {FromGbk(SongFaceBytes), "SimSun", "NSimSun",
                                          QString::fromUtf8("新宋体")};
    if (face.isEmpty() || songNames.contains(face, Qt::CaseInsensitive)) return SongFamily;
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive)) return face;
    return SongFamily;
}

// The pixel size whose line (ascent + descent) is about `cellHeight` pixels high.
int PixelSizeForCellHeight(const QFont& font, int cellHeight) {
    QFont probe = font;
    probe.setPixelSize(cellHeight);
    const int line = QFontMetrics(probe).height();
    if (line <= cellHeight || line <= 0) return cellHeight;
    return std::max(1, cellHeight * cellHeight / line);
}

}  // namespace

QFont DefaultGuiFont() {
    QFont font(SongFamily);
    font.setPixelSize(DefaultPixelSize);
    // At this size the face carries hand-tuned bitmaps that fit each line's 12-pixel cell;
    // antialiasing would draw the outlines instead, blurred and reaching into the next line.
    // Han and Latin text in this face is one glyph a character at its own advance, so the shaper
    // would only repeat that, at the largest share of a label's paint; scripts that need shaping
    // are shaped all the same.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    return font;
}

QFont MakeFont(std::span<const unsigned char> block) {
    const std::optional<FontDescription> description = FontDescription::FromBlock(block);
    if (!description) return DefaultGuiFont();
    // A height of INT32_MIN has no magnitude; anything that large is no usable font either.
    if (description->height < -LargestHeight || description->height > LargestHeight)
        return DefaultGuiFont();

    const auto& name = description->faceName;
    const auto nameEnd = std::find(name.begin(), name.end(), '\0');
    const std::string_view faceBytes(reinterpret_cast<const char*>(name.data()),
                                     static_cast<std::size_t>(nameEnd - name.begin()));
    QFont font(ResolveFamily(FromGbk(faceBytes)));

    if (description->height < 0) {
        font.setPixelSize(-description->height);
    } else if (description->height > 0) {
        font.setPixelSize(PixelSizeForCellHeight(font, description->height));
    } else {
        font.setPixelSize(DefaultPixelSize);
    }
    if (description->weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(description->weight, 1, 1000)));
    font.setItalic(description->italic != 0);
    font.setUnderline(description->underline != 0);
    font.setStrikeOut(description->strikeOut != 0);
    // As for the default font: text that needs no shaping is laid out without the shaper.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace lingxi
