#include "WindowIcons.h"

#include "EmbeddedResources.h"

namespace lingxi::win32 {

namespace {

constexpr int LargeIconSize = 32;
constexpr int SmallIconSize = 16;

}  // namespace

void WindowIcons::LoadOnce(HINSTANCE instance) {
    if (!large_) large_ = LoadProgramIcon(instance, LargeIconSize);
    if (!small_) small_ = LoadProgramIcon(instance, SmallIconSize);
}

}  // namespace lingxi::win32
