#include "PreviewSheet.h"

#include <QPainter>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "CursorReader.h"
#include "IconReader.h"
#include "PictureDecoder.h"

namespace lingxi::assets {
namespace {

constexpr int kEnlargement = 4;
constexpr int kTile = 32 * kEnlargement;
constexpr int kGap = 12;

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    painter.drawImage(QRect(at, QSize(kTile, kTile)), picture);
}

}  // namespace

std::optional<QImage> DrawPreviewSheet(const std::filesystem::path& folder) {
    const std::optional<QImage> background = DecodeJpeg(ReadFile(folder / "background.jpg"));
    const std::optional<QImage> icon = ReadIconImage(ReadFile(folder / "lingxi.ico"));
    const std::array cursors{ReadCursorPicture(ReadFile(folder / "ask.cur")),
                             ReadCursorPicture(ReadFile(folder / "explanation.cur")),
                             ReadCursorPicture(ReadFile(folder / "verdict.cur"))};
    if (!background || !icon) return std::nullopt;
    for (const auto& cursor : cursors) {
        if (!cursor) return std::nullopt;
    }

    const int left = background->width() + kGap;
    QImage sheet(left + 2 * kTile + 2 * kGap, background->height(), QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, *background);
    const std::array<QPoint, 4> places{QPoint(left, 0), QPoint(left + kTile + kGap, 0),
                                       QPoint(left, kTile + kGap),
                                       QPoint(left + kTile + kGap, kTile + kGap)};
    DrawEnlarged(painter, places[0], *icon);
    for (std::size_t index = 0; index < cursors.size(); ++index) {
        const QPoint place = places[index + 1];
        DrawEnlarged(painter, place, cursors[index]->image);
        painter.setPen(QPen(QColor(0, 170, 0), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(place + cursors[index]->hotspot * kEnlargement,
                               QSize(kEnlargement - 1, kEnlargement - 1)));
    }
    painter.end();
    return sheet;
}

}  // namespace lingxi::assets
