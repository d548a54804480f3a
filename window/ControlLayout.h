#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace lingxi {

// The main window's fixed geometry and its five controls in creation order, with their places
// in the client area and whether Tab reaches them. Stacking runs the other way: the control
// created last lies on top. Each window layer turns the places into its own rectangles.
enum class ControlKind { EditBox, Button, TransLabel };

struct ControlPlace {
    std::string_view name;  // the control's object name, UTF-8
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    bool tabStop;
};

inline constexpr int OuterWidth = 274;
inline constexpr int OuterHeight = 264;
// A classic dialog frame of 3 pixels and a caption of 19 leave this client area.
inline constexpr int ClientWidth = 268;
inline constexpr int ClientHeight = 239;

inline constexpr std::size_t InFavourBoxIndex = 0;
inline constexpr std::size_t AgainstBoxIndex = 1;
inline constexpr std::size_t AskButtonIndex = 2;
inline constexpr std::size_t ExplanationIndex = 3;
inline constexpr std::size_t VerdictIndex = 4;

inline constexpr std::array<ControlPlace, 5> ControlLayout = {{
    {"编辑框1", ControlKind::EditBox, 0, 0, 88, 80, false},
    {"编辑框2", ControlKind::EditBox, 88, 0, 88, 80, false},
    {"按钮1", ControlKind::Button, 184, 8, 75, 65, true},
    {"透明标签1", ControlKind::TransLabel, 8, 104, 253, 72, false},
    {"透明标签2", ControlKind::TransLabel, 8, 176, 253, 48, false},
}};

struct ScreenPlace {
    int left;
    int top;

    friend bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};

// The outer rectangle's top-left corner, centred on a screen of the given full size.
constexpr ScreenPlace CentredPlace(int screenWidth, int screenHeight) {
    // Integer division truncates toward zero: a screen 273 wide gives 0, not -1.
    return {(screenWidth - OuterWidth) / 2, (screenHeight - OuterHeight) / 2};
}
static_assert(CentredPlace(1024, 768) == ScreenPlace{375, 252});
static_assert(CentredPlace(273, 264) == ScreenPlace{0, 0});

}  // namespace lingxi
