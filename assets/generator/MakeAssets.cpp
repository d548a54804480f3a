// Draws the program's pictures and writes them as the files that the build embeds:
//   lingxi_make_assets <output folder> [--preview <sheet.png>]
// The same program always writes the same bytes, so the committed files can be checked against
// a fresh run.
#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

bool WritePictures(const fs::path& folder) {
    const SizedJpeg background =
        EncodeJpegNearSize(DrawBackground(), kBackgroundBytes, kBackgroundMostBytes);
    if (background.bytes.empty()) {
        std::fprintf(stderr, "the background does not fit in %zu bytes\n", kBackgroundMostBytes);
        return false;
    }
    std::printf("background.jpg: quality %d, %zu bytes\n", background.quality,
                background.bytes.size());
    const CursorArt ask = DrawAskCursor();
    const CursorArt explanation = DrawExplanationCursor();
    const CursorArt verdict = DrawVerdictCursor();
    return WriteFile(folder / "background.jpg", background.bytes) &&
           WriteFile(folder / "lingxi.ico", WriteIconFile(QuantiseToPalette(DrawLeaf()))) &&
           WriteFile(folder / "ask.cur", WriteCursorFile(ask.image, ask.hotspot)) &&
           WriteFile(folder / "explanation.cur",
                     WriteCursorFile(explanation.image, explanation.hotspot)) &&
           WriteFile(folder / "verdict.cur", WriteCursorFile(verdict.image, verdict.hotspot));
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
