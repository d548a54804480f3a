/*
 * Attaches one ControlAccessibility to the main window and one to each of the five controls. Each
 * control's handle is paired with its description by position in the array.
 */
#include "ControlsForScreenReaders.h"

#include "ControlLayout.h"
#include "GbkCodec.h"
#include "Messages.h"

namespace lingxi::win32 {

void ControlsForScreenReaders::Describe(HWND mainWindow, const std::array<HWND, 5>& controls) {
    // Windows names a window by its title itself; Wine leaves the window's object nameless.
    window_.Attach(mainWindow, OBJID_WINDOW, {AccessibleName::WindowText, {}, ROLE_SYSTEM_WINDOW});
    const AccessibleDescription label{AccessibleName::WindowText, {}, ROLE_SYSTEM_STATICTEXT};
    const std::array<AccessibleDescription, 5> descriptions = {{
        {AccessibleName::Fixed, FromGbk(InFavourNameBytes), {}},
        {AccessibleName::Fixed, FromGbk(AgainstNameBytes), {}},
        {AccessibleName::Standard, {}, ROLE_SYSTEM_PUSHBUTTON},
        label,
        label,
    }};
    // The descriptions are listed by position, so this stops the build if the layout's indices
    // change without them.
    static_assert(InFavourBoxIndex == 0 && AgainstBoxIndex == 1 && AskButtonIndex == 2 &&
                  ExplanationIndex == 3 && VerdictIndex == 4);
    for (std::size_t index = 0; index < controls.size(); ++index)
        controls_[index].Attach(controls[index], OBJID_CLIENT, descriptions[index]);
}

}  // namespace lingxi::win32
