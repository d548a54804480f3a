/*
 * Reloads each of the two icons only when it is absent, or when its art or its size has changed.
 */
#include "WindowIcons.h"

#include "EmbeddedResources.h"

namespace lingxi::win32 {

void WindowIcons::Load(HINSTANCE instance, ProgramIconArt art, int largeSize, int smallSize) {
    // Compared before art_ is overwritten, so both checks see the previous art.
    const bool sameArt = art == art_;
    art_ = art;
    if (!large_ || !sameArt || largeSize != largeSize_) {
        large_ = LoadProgramIcon(instance, art, largeSize);
        largeSize_ = largeSize;
    }
    if (!small_ || !sameArt || smallSize != smallSize_) {
        small_ = LoadProgramIcon(instance, art, smallSize);
        smallSize_ = smallSize;
    }
}

}  // namespace lingxi::win32
