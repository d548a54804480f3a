/*
 * Reads back every written file through the program's own decoders and gives none if any one of
 * them fails. It then lays everything out: the background at top left, a 2 × 2 block of 4× tiles
 * (icon and three cursors) to its right, and below them a row of icon-set images and a row of
 * larger cursors at their own size. The rows are measured before drawing so the sheet is made once
 * at its final size.
 */
#include "PreviewSheet.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CursorReader.h"
#include "IconFile.h"
#include "IconReader.h"
#include "PictureDecoder.h"

namespace lingxi::assets {
namespace {

constexpr int kEnlargement = 4;
// 128 pixels, a 32-pixel picture at 4×.
constexpr int kTile = 32 * kEnlargement;
constexpr int kGap = 12;

// A file that cannot be opened reads as no bytes.
std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Squares are 8 pixels, light or dark by the parity of x / 8 + y / 8, so they alternate along both
// rows and columns.
void DrawCheckerboard(QPainter& painter, QRect area) {
    constexpr int kSquare = 8;
    for (int y = 0; y < area.height(); y += kSquare) {
        for (int x = 0; x < area.width(); x += kSquare) {
            const bool light = ((x + y) / kSquare) % 2 == 0;
            painter.fillRect(area.x() + x, area.y() + y, kSquare, kSquare,
                             light ? QColor(176, 176, 176) : QColor(140, 140, 140));
        }
    }
}

void DrawEnlarged(QPainter& painter, QPoint at, const QImage& picture) {
    DrawCheckerboard(painter, QRect(at, QSize(kTile, kTile)));
    // Drawing into a kTile square scales the picture to fit, 4× for a 32-pixel one.
    painter.drawImage(QRect(at, QSize(kTile, kTile)), picture);
}

void RingHotspot(QPainter& painter, QPoint pixel, int enlargement) {
    painter.setPen(QPen(QColor(0, 170, 0), 1));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is enlargement - 1 wide because a 1-pixel pen outline covers both edges. For
    // hotspot (3, 5) at 4×, the outline spans pixels 12..15 and 20..23, exactly the enlarged
    // pixel.
    painter.drawRect(QRect(pixel * enlargement, QSize(enlargement - 1, enlargement - 1)));
}

// Every image of the icon set, smallest first; none if one of them cannot be read.
std::optional<std::vector<QImage>> ReadIconSet(const std::vector<unsigned char>& file) {
    std::vector<QImage> images;
    const std::size_t count = IconFileImageCount(file, IconFileType::Icon);
    for (std::size_t index = 0; index < count; ++index) {
        std::optional<IconFileImage> image = ReadIconFileImage(file, IconFileType::Icon, index);
        if (!image) return std::nullopt;
        images.push_back(std::move(image->image));
    }
    // A file that holds no images counts as unreadable too.
    if (images.empty()) return std::nullopt;
    return images;
}

// The pictures side by side at their own size along a row from `at`.
void DrawRow(QPainter& painter, QPoint at, const std::vector<IconFileImage>& pictures) {
    for (const IconFileImage& picture : pictures) {
        DrawCheckerboard(painter, QRect(at, picture.image.size()));
        painter.drawImage(at, picture.image);
        // A hotspot at (0, 0) counts as none and is not ringed; the icon-set leaves are given (0,
        // 0) for this reason.
        if (!picture.hotspot.isNull()) {
            // Shifts the origin to the picture's corner, so that the hotspot is ringed in picture
            // coordinates, and then shifts it back.
            painter.translate(at);
            RingHotspot(painter, picture.hotspot, 1);
            painter.translate(-at);
        }
        // Each picture starts one gap after the previous one.
        at.rx() += picture.image.width() + kGap;
    }
}

}  // namespace

std::optional<QImage> DrawPreviewSheet(const std::filesystem::path& folder) {
    const std::optional<QImage> background = DecodeJpeg(ReadFile(folder / "background.jpg"));
    const std::optional<QImage> icon = ReadIconImage(ReadFile(folder / "lingxi.ico"));
    const std::array cursors{ReadCursorPicture(ReadFile(folder / "ask.cur")),
                             ReadCursorPicture(ReadFile(folder / "explanation.cur")),
                             ReadCursorPicture(ReadFile(folder / "verdict.cur"))};
    const std::optional<std::vector<QImage>> iconSet =
        ReadIconSet(ReadFile(folder / "lingxi-full.ico"));
    std::vector<IconFileImage> largerCursors;
    for (const char* name : {"ask", "explanation", "verdict"}) {
        for (const char* side : {"48", "64"}) {
            const std::string file = std::string(name) + "-" + side + ".cur";
            std::optional<IconFileImage> cursor = ReadCursorPicture(ReadFile(folder / file));
            // Stops at the first larger cursor that cannot be read.
            if (!cursor) return std::nullopt;
            largerCursors.push_back(std::move(*cursor));
        }
    }
    // The other reads are checked only once all files have been read.
    if (!background || !icon || !iconSet) return std::nullopt;
    for (const auto& cursor : cursors) {
        if (!cursor) return std::nullopt;
    }
    std::vector<IconFileImage> leaves;
    int tallestLeaf = 0;
    int leavesWidth = 0;
    for (const QImage& leaf : *iconSet) {
        leaves.push_back({leaf, QPoint(0, 0)});
        tallestLeaf = std::max(tallestLeaf, leaf.height());
        // Each width includes a trailing gap.
        leavesWidth += leaf.width() + kGap;
    }
    int tallestCursor = 0;
    int cursorsWidth = 0;
    for (const IconFileImage& cursor : largerCursors) {
        tallestCursor = std::max(tallestCursor, cursor.image.height());
        cursorsWidth += cursor.image.width() + kGap;
    }

    const int left = background->width() + kGap;
    const int below = background->height() + kGap;
    // The widest of the top block, the leaf row and the cursor row. The leaf sides 16 … 256 sum to
    // 628, and nine gaps bring that to 736; six cursors of 48 or 64 plus six gaps give 408.
    const int width = std::max({left + 2 * kTile + 2 * kGap, leavesWidth, cursorsWidth});
    QImage sheet(width, below + tallestLeaf + kGap + tallestCursor, QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, *background);
    // The icon goes top left in the block; the three cursors take top right, bottom left and
    // bottom right.
    const std::array<QPoint, 4> places{QPoint(left, 0), QPoint(left + kTile + kGap, 0),
                                       QPoint(left, kTile + kGap),
                                       QPoint(left + kTile + kGap, kTile + kGap)};
    DrawEnlarged(painter, places[0], *icon);
    for (std::size_t index = 0; index < cursors.size(); ++index) {
        // index + 1 skips the icon's place.
        const QPoint place = places[index + 1];
        DrawEnlarged(painter, place, cursors[index]->image);
        painter.translate(place);
        RingHotspot(painter, cursors[index]->hotspot, kEnlargement);
        painter.translate(-place);
    }
    DrawRow(painter, QPoint(0, below), leaves);
    DrawRow(painter, QPoint(0, below + tallestLeaf + kGap), largerCursors);
    painter.end();
    return sheet;
}

}  // namespace lingxi::assets
