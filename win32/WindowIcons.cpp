#include "WindowIcons.h"

#include "EmbeddedResources.h"

namespace lingxi::win32 {

void WindowIcons::Load(HINSTANCE instance, int largeSize, int smallSize) {
    if (!large_ || largeSize != largeSize_) {
        large_ = LoadProgramIcon(instance, largeSize);
        largeSize_ = largeSize;
    }
    if (!small_ || smallSize != smallSize_) {
        small_ = LoadProgramIcon(instance, smallSize);
        smallSize_ = smallSize;
    }
}

}  // namespace lingxi::win32
