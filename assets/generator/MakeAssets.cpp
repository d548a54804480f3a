// Draws the program's pictures and writes them as the files that the build embeds:
//   lingxi_make_assets <output folder> [--preview <sheet.png>]
// The same program always writes the same bytes, so the committed files can be checked against
// a fresh run.
#include <QImage>
#include <QString>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "BackgroundArt.h"
#include "CursorArt.h"
#include "IconFileWriter.h"
#include "JpegWriter.h"
#include "LeafArt.h"
#include "PaletteQuantiser.h"
#include "PreviewSheet.h"

namespace {

namespace fs = std::filesystem;
using namespace lingxi::assets;

// The background should come out near this size, and must never be larger than the limit.
constexpr std::size_t kBackgroundBytes = 10'050;
constexpr std::size_t kBackgroundMostBytes = 16 * 1024;

bool WriteFile(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

// The program icon at 96 DPI: the leaf at 32 × 32 in 256 colours.
constexpr int kProgramIconSide = 32;
// The sides of the full icon set: what Windows asks for at its usual scales, from the small icons
// at 100 % to the large ones at 200 %, then Explorer's large views.
constexpr std::array kFullIconSides{16, 20, 24, 32, 40, 48, 64, 128, 256};
// The cursors at 100 %, which the 96-DPI window uses, and at 150 % and 200 %.
constexpr int kCursorSide = 32;
constexpr std::array kLargerCursorSides{48, 64};

// A cursor at 32 × 32 as <name>.cur, at the larger sides as <name>-<side>.cur.
bool WriteCursorFiles(const fs::path& folder, const char* name, CursorArt (*draw)(int side)) {
    const CursorArt cursor = draw(kCursorSide);
    if (!WriteFile(folder / (std::string(name) + ".cur"),
                   WriteCursorFile(cursor.image, cursor.hotspot))) {
        return false;
    }
    for (const int side : kLargerCursorSides) {
        const CursorArt larger = draw(side);
        const std::string file = std::string(name) + "-" + std::to_string(side) + ".cur";
        if (!WriteFile(folder / file, WriteCursorFile(larger.image, larger.hotspot))) return false;
    }
    return true;
}

bool WriteFullIconFile(const fs::path& file) {
    std::vector<QImage> leaves;
    for (const int side : kFullIconSides) leaves.push_back(DrawLeaf(side));
    const std::vector<unsigned char> icon = WriteFullColourIconFile(leaves);
    if (icon.empty()) {
        std::fprintf(stderr, "cannot make the icon set %s\n", file.c_str());
        return false;
    }
    return WriteFile(file, icon);
}

bool WritePictures(const fs::path& folder) {
    const SizedJpeg background =
        EncodeJpegNearSize(DrawBackground(), kBackgroundBytes, kBackgroundMostBytes);
    if (background.bytes.empty()) {
        std::fprintf(stderr, "the background does not fit in %zu bytes\n", kBackgroundMostBytes);
        return false;
    }
    std::printf("background.jpg: quality %d, %zu bytes\n", background.quality,
                background.bytes.size());
    return WriteFile(folder / "background.jpg", background.bytes) &&
           WriteFile(folder / "lingxi.ico",
                     WriteIconFile(QuantiseToPalette(DrawLeaf(kProgramIconSide)))) &&
           WriteFullIconFile(folder / "lingxi-full.ico") &&
           WriteCursorFiles(folder, "ask", DrawAskCursor) &&
           WriteCursorFiles(folder, "explanation", DrawExplanationCursor) &&
           WriteCursorFiles(folder, "verdict", DrawVerdictCursor);
}

int Usage() {
    std::fprintf(stderr, "usage: lingxi_make_assets <output folder> [--preview <sheet.png>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) return Usage();
    if (argc == 4 && std::string_view(argv[2]) != "--preview") return Usage();
    const fs::path folder = argv[1];
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!WritePictures(folder)) return 1;
    if (argc == 4) {
        const auto sheet = DrawPreviewSheet(folder);
        if (!sheet || !sheet->save(QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::fprintf(stderr, "cannot make the preview sheet %s\n", argv[3]);
            return 1;
        }
    }
    return 0;
}
