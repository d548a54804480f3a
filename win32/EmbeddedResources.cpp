#include "EmbeddedResources.h"

#include "ResourceNames.h"
#include "Scale.h"

namespace lingxi::win32 {

namespace {

// The cursor file drawn for the given art size (32, 48 or 64 pixels).
const wchar_t* CursorName(PointerPicture picture, int artSize) {
    const bool large = artSize >= 64;
    const bool medium = artSize == 48;
    switch (picture) {
        case PointerPicture::Ask:
            return large    ? L"" ASK_CURSOR_64_NAME
                   : medium ? L"" ASK_CURSOR_48_NAME
                            : L"" ASK_CURSOR_NAME;
        case PointerPicture::Explanation:
            return large    ? L"" EXPLANATION_CURSOR_64_NAME
                   : medium ? L"" EXPLANATION_CURSOR_48_NAME
                            : L"" EXPLANATION_CURSOR_NAME;
        case PointerPicture::Verdict:
            return large    ? L"" VERDICT_CURSOR_64_NAME
                   : medium ? L"" VERDICT_CURSOR_48_NAME
                            : L"" VERDICT_CURSOR_NAME;
    }
    return L"" ASK_CURSOR_NAME;
}

}  // namespace

std::span<const unsigned char> BackgroundPictureData(HINSTANCE instance) {
    // Resources of the program's own module are never unloaded: nothing to free here.
    HRSRC found = FindResourceW(instance, L"" BACKGROUND_PICTURE_NAME, RT_RCDATA);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == nullptr) return {};
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    if (bytes == nullptr) return {};
    return {bytes, SizeofResource(instance, found)};
}

OwnedIcon LoadProgramIcon(HINSTANCE instance, ProgramIconArt art, int size) {
    const wchar_t* name =
        art == ProgramIconArt::Classic ? L"" DEFAULT_ICON_NAME : L"" APPLICATION_ICON_NAME;
    return OwnedIcon(
        static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

ControlCursor::ControlCursor(HINSTANCE instance, PointerPicture picture, int size) {
    // Size 0 without LR_DEFAULTSIZE: the 32-pixel picture at its stored size, not the system's.
    // Any other size takes the art drawn for the nearest size at or above it, scaled by the
    // system only where the system's size lies between the drawn ones.
    const int artSize = size == StoredSize ? CursorArtSizes.front() : CursorArtSize(size);
    loaded_.Reset(static_cast<HCURSOR>(LoadImageW(instance, CursorName(picture, artSize),
                                                  IMAGE_CURSOR, size, size, LR_DEFAULTCOLOR)));
}

HCURSOR ControlCursor::Handle() const {
    if (loaded_) return loaded_.Get();
    // Shared by the system, never destroyed.
    return LoadCursorW(nullptr, IDC_ARROW);
}

}  // namespace lingxi::win32
