#pragma once

#include <array>

namespace lingxi::win32 {

// The main window's fixed outer size and its five controls in creation order, with their
// places in the client area and whether Tab reaches them. Stacking runs the other way: the
// control created last lies on top.
enum class ControlKind { EditBox, Button, TransLabel };

struct ControlPlace {
    const wchar_t* name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    bool tabStop;
};

inline constexpr int OuterWidth = 274;
inline constexpr int OuterHeight = 264;

inline constexpr std::size_t InFavourBoxIndex = 0;
inline constexpr std::size_t AgainstBoxIndex = 1;
inline constexpr std::size_t AskButtonIndex = 2;
inline constexpr std::size_t ExplanationIndex = 3;
inline constexpr std::size_t VerdictIndex = 4;

inline constexpr std::array<ControlPlace, 5> ControlLayout = {{
    {L"编辑框1", ControlKind::EditBox, 0, 0, 88, 80, false},
    {L"编辑框2", ControlKind::EditBox, 88, 0, 88, 80, false},
    {L"按钮1", ControlKind::Button, 184, 8, 75, 65, true},
    {L"透明标签1", ControlKind::TransLabel, 8, 104, 253, 72, false},
    {L"透明标签2", ControlKind::TransLabel, 8, 176, 253, 48, false},
}};

struct ScreenPlace {
    int left;
    int top;
};

// The outer rectangle's top-left corner, centred on a screen of the given full size.
constexpr ScreenPlace CentredPlace(int screenWidth, int screenHeight) {
    // Integer division truncates toward zero: a screen 273 wide gives 0, not -1.
    return {(screenWidth - OuterWidth) / 2, (screenHeight - OuterHeight) / 2};
}
static_assert(CentredPlace(1024, 768).left == 375 && CentredPlace(1024, 768).top == 252);
static_assert(CentredPlace(273, 264).left == 0);

}  // namespace lingxi::win32
