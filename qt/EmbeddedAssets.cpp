#include "EmbeddedAssets.h"

#include <QResource>
#include <QString>

// The pictures live in a static library: naming their registration here makes the linker keep
// it in every program that reads them. It has to be named outside any namespace.
static void RegisterPictureResources() {
    Q_INIT_RESOURCE(lingxi_pictures);
}

namespace lingxi {
namespace {

// The resources are built without compression, so the bytes are read in place, never copied.
std::span<const unsigned char> ResourceBytes(const QString& path) {
    static const bool registered = (RegisterPictureResources(), true);
    static_cast<void>(registered);
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return {reinterpret_cast<const unsigned char*>(resource.data()),
            static_cast<std::size_t>(resource.size())};
}

}  // namespace

std::span<const unsigned char> BackgroundPictureData() {
    return ResourceBytes(QStringLiteral(":/lingxi/background.jpg"));
}
std::span<const unsigned char> ProgramIconData() {
    return ResourceBytes(QStringLiteral(":/lingxi/lingxi.ico"));
}
std::span<const unsigned char> AskCursorData() {
    return ResourceBytes(QStringLiteral(":/lingxi/ask.cur"));
}
std::span<const unsigned char> ExplanationCursorData() {
    return ResourceBytes(QStringLiteral(":/lingxi/explanation.cur"));
}
std::span<const unsigned char> VerdictCursorData() {
    return ResourceBytes(QStringLiteral(":/lingxi/verdict.cur"));
}

}  // namespace lingxi
