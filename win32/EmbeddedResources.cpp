#include "EmbeddedResources.h"

#include "ResourceNames.h"

namespace lingxi::win32 {

namespace {

const wchar_t* CursorName(PointerPicture picture) {
    switch (picture) {
        case PointerPicture::Ask:
            return L"" ASK_CURSOR_NAME;
        case PointerPicture::Explanation:
            return L"" EXPLANATION_CURSOR_NAME;
        case PointerPicture::Verdict:
            return L"" VERDICT_CURSOR_NAME;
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

OwnedIcon LoadProgramIcon(HINSTANCE instance, int size) {
    return OwnedIcon(static_cast<HICON>(
        LoadImageW(instance, L"" DEFAULT_ICON_NAME, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

ControlCursor::ControlCursor(HINSTANCE instance, PointerPicture picture, int size) {
    // Size 0 without LR_DEFAULTSIZE: the picture at its stored size, not the system's. Any other
    // size takes the cursor file's image that suits it best, scaled by the system where needed.
    loaded_.Reset(static_cast<HCURSOR>(
        LoadImageW(instance, CursorName(picture), IMAGE_CURSOR, size, size, LR_DEFAULTCOLOR)));
}

HCURSOR ControlCursor::Handle() const {
    if (loaded_) return loaded_.Get();
    // Shared by the system, never destroyed.
    return LoadCursorW(nullptr, IDC_ARROW);
}

}  // namespace lingxi::win32
