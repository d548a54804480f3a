#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Monitors.h"
#include "Picture.h"
#include "ProgramWindow.h"
#include "TemporaryFolder.h"
#include "VirtualDesktop.h"
#include "XConnection.h"

namespace lingxi::e2e {

// The built program running on a desktop of its own, its window found and shown. Its PATH is a
// folder of the test's alone, with a stand-in for xdg-open that writes down every address it
// is given; the rest of its environment is the desktop's (see VirtualDesktop).
class RunningLingxi {
  public:
    struct Options {
        int screenWidth = 1024;
        int screenHeight = 768;
        std::filesystem::path program = LINGXI_BINARY;
        // Shell lines the stand-in xdg-open runs after writing its address down, with nothing
        // but the stand-in's folder on the PATH; with no value there is no xdg-open on the
        // PATH at all.
        std::optional<std::string> openerEnding = "";
        // The monitors the screen is divided into before the program starts; none leaves the
        // whole screen one monitor.
        std::vector<Monitor> monitors{};
        // The toolkit's scale factor: the window and everything in it drawn this many times
        // larger.
        int scale = 1;
        // Variables the program gets on top, "NAME=value".
        std::vector<std::string> environment = {};
    };

    explicit RunningLingxi(const Options& options);
    explicit RunningLingxi(int screenWidth = 1024, int screenHeight = 768);

    // Not after EndDisplay.
    XConnection& X() { return *x; }
    ChildProcess& Program() { return *program; }
    WindowId Window() const { return window; }
    // The client area on the screen, as found when the window appeared.
    const Rect& Client() const { return client; }
    int Scale() const { return scale; }
    // Where a control of the layout (FirstBox...) lies in the client area at the window's scale.
    Rect Scaled(const Rect& control) const;

    // At a place in the client area, in the screen's pixels.
    void ClickAt(int clientX, int clientY);
    // At the centre of a control of the layout.
    void ClickCentreOf(const Rect& control);
    Picture Grab(const Rect& inClient);
    Picture GrabClient() { return Grab({0, 0, client.width, client.height}); }
    // What a box holds, read back through the clipboard; this gives the box the focus.
    std::optional<std::string> CopyTextOf(const Rect& box);
    // Presses the explanation and waits until the address it opens is written down. The
    // program takes input in order, so then it has acted on all input given before, and the
    // window shows the result. The press itself changes nothing on the screen.
    bool AwaitEarlierInputTaken();
    // The addresses handed to xdg-open so far, one a line.
    std::vector<std::string> OpenedAddresses() const;
    // What the program has written to standard error so far.
    std::string ErrorOutput() const;
    // Closes the tests' own connection and ends the X server by the signal, under the program.
    void EndDisplay(int signal);

  private:
    std::unique_ptr<TemporaryFolder> folder;
    std::unique_ptr<VirtualDesktop> desktop;
    std::unique_ptr<XConnection> x;
    std::unique_ptr<ChildProcess> program;
    int scale = 1;
    WindowId window = 0;
    Rect client;
};

}  // namespace lingxi::e2e
