#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "ChildProcess.h"
#include "Picture.h"
#include "XConnection.h"

namespace lingxi::e2e {

// Waits until the window manager lists a window titled `title`, for at most StartLimit, and
// gives it. Throws std::runtime_error when the program ends first, or when no such window comes:
// then with what the window manager lists and what the program wrote to `errorFile`.
WindowId AwaitWindowTitled(XConnection& x, ChildProcess& program, const std::string& title,
                           const std::filesystem::path& errorFile);

// Whether the client area of either program shows what its first paint draws before anything
// else happens: the insides of both boxes wholly in their colours, at the scale the client
// area's width says the window is drawn at.
bool ShowsBothBoxesInTheirColours(const Picture& client);

// Waits until `window` is shown, active and framed, and then until its first paint is done: its
// client area shows what `painted` looks for, the same in two looks in a row, for at most
// StartLimit. The client area on the screen; throws std::runtime_error when either wait runs out.
Rect AwaitFirstPaint(XConnection& x, WindowId window,
                     const std::function<bool(const Picture&)>& painted);

// As above, for a harness that knows no sign of its program's first paint: until the client
// area shows more than one colour and stays the same for `calm`.
Rect AwaitFirstPaint(XConnection& x, WindowId window, std::chrono::milliseconds calm);

}  // namespace lingxi::e2e
