#pragma once

#include <string>

#include "Picture.h"

struct _XDisplay;

namespace lingxi::e2e {

// A plain window of another program laid over a place of the screen, above every other window
// and out of the window manager's hands, on a connection of its own; taken away with its owner,
// which leaves the windows beneath to paint what it covered.
class CoveringWindow {
  public:
    CoveringWindow(const std::string& displayName, const Rect& onScreen, Rgb colour);
    ~CoveringWindow();
    CoveringWindow(const CoveringWindow&) = delete;
    CoveringWindow& operator=(const CoveringWindow&) = delete;

  private:
    _XDisplay* display = nullptr;
};

}  // namespace lingxi::e2e
