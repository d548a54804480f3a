#pragma once

#include <chrono>

#include "Picture.h"
#include "XConnection.h"

namespace lingxi::e2e {

// Waits until `window` is shown, active and framed, and then until its first paint is done:
// its client area shows more than one colour and stays the same for `calm`. The client area
// on the screen; throws std::runtime_error when either wait runs out.
Rect AwaitFirstPaint(XConnection& x, WindowId window, std::chrono::milliseconds calm);

}  // namespace lingxi::e2e
