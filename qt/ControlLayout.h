#pragma once

#include <QRect>
#include <array>
#include <string_view>

namespace lingxi {

// The main window's fixed geometry and its five controls in creation order, with their places
// in the client area and whether Tab reaches them. Stacking runs the other way: the control
// created last lies on top.
enum class ControlKind { EditBox, Button, TransLabel };

struct ControlPlace {
    std::string_view name;
    ControlKind kind;
    QRect place;
    bool tabStop;
};

inline constexpr int OuterWidth = 274;
inline constexpr int OuterHeight = 264;
// A classic dialog frame of 3 pixels and a caption of 19 leave this client area.
inline constexpr int ClientWidth = 268;
inline constexpr int ClientHeight = 239;

inline constexpr std::array<ControlPlace, 5> ControlLayout = {{
    {"编辑框1", ControlKind::EditBox, QRect(0, 0, 88, 80), false},
    {"编辑框2", ControlKind::EditBox, QRect(88, 0, 88, 80), false},
    {"按钮1", ControlKind::Button, QRect(184, 8, 75, 65), true},
    {"透明标签1", ControlKind::TransLabel, QRect(8, 104, 253, 72), false},
    {"透明标签2", ControlKind::TransLabel, QRect(8, 176, 253, 48), false},
}};

// The outer rectangle's top-left corner, centred on a screen of the given full size.
constexpr QPoint CentredPlace(int screenWidth, int screenHeight) {
    // Integer division truncates toward zero: a screen 273 wide gives 0, not -1.
    return QPoint((screenWidth - OuterWidth) / 2, (screenHeight - OuterHeight) / 2);
}

}  // namespace lingxi
