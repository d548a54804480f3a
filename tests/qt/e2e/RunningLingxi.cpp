#include "RunningLingxi.h"

#include <X11/keysym.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "FirstPaint.h"
#include "Waiting.h"

namespace lingxi::e2e {

namespace {

// Records its arguments as one line and then runs `ending`; an empty ending ends at once, as
// xdg-open does after handing the address to a browser.
void WriteStandInOpener(const std::filesystem::path& folder, const std::filesystem::path& record,
                        const std::string& ending) {
    const std::filesystem::path script = folder / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << record.string() << "'\n"
                          << ending << "\n";
    // Without the execute bit the program's PATH lookup would not run the script.
    chmod(script.c_str(), 0755);
}

}  // namespace

RunningLingxi::RunningLingxi(int screenWidth, int screenHeight)
    : RunningLingxi(Options{.screenWidth = screenWidth, .screenHeight = screenHeight}) {}

RunningLingxi::RunningLingxi(const Options& options)
    : folder(std::make_unique<TemporaryFolder>()),
      desktop(std::make_unique<VirtualDesktop>(options.screenWidth, options.screenHeight,
                                               folder->Path())),
      x(std::make_unique<XConnection>(desktop->DisplayName())),
      scale(options.scale) {
    if (!options.monitors.empty())
        SetMonitors(desktop->DisplayName(), options.monitors, folder->Path());
    const std::filesystem::path standIns = folder->Path() / "bin";
    std::filesystem::create_directories(standIns);
    // With no value the bin folder stays empty, so no xdg-open is found and the record file is
    // never written.
    if (options.openerEnding)
        WriteStandInOpener(standIns, folder->Path() / "opened", *options.openerEnding);
    std::vector<std::string> environment = options.environment;
    // Only this member sets Scale(); a QT_SCALE_FACTOR passed in options.environment leaves scale
    // at 1, so Scaled does not follow it.
    if (scale != 1) environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
    program = std::make_unique<ChildProcess>(ChildProcess::Options{
        .arguments = {options.program.string()},
        .environment = desktop->ProgramEnvironment(standIns.string(), environment),
        .outputPath = (folder->Path() / "lingxi.out").string(),
        .errorPath = (folder->Path() / "lingxi.err").string(),
    });

    window = AwaitWindowTitled(*x, *program, WindowTitle, folder->Path() / "lingxi.err");
    client = AwaitFirstPaint(*x, window, ShowsBothBoxesInTheirColours);
}

void RunningLingxi::ClickAt(int clientX, int clientY) {
    x->Click(client.x + clientX, client.y + clientY);
}

Rect RunningLingxi::Scaled(const Rect& control) const {
    // Plain integer products, with no rounding: {10, 20, 100, 40} at scale 2 gives {20, 40, 200,
    // 80}.
    return {control.x * scale, control.y * scale, control.width * scale, control.height * scale};
}

void RunningLingxi::ClickCentreOf(const Rect& control) {
    const Rect place = Scaled(control);
    // Integer halves round down: a place 201 wide at x 0 is clicked at x 100.
    ClickAt(place.x + place.width / 2, place.y + place.height / 2);
}

Picture RunningLingxi::Grab(const Rect& inClient) {
    // Only the origin is moved to the screen; the rectangle is in screen pixels and is not scaled.
    return x->Grab({client.x + inClient.x, client.y + inClient.y, inClient.width, inClient.height});
}

std::optional<std::string> RunningLingxi::CopyTextOf(const Rect& box) {
    return x->ClipboardAfter([&] {
        // Row 40 lies inside the text band of either box.
        const Rect place = Scaled(box);
        ClickAt(place.x + place.width / 2, 40 * scale);
        x->PressKeys({XK_Control_L, XK_a});
        x->PressKeys({XK_Control_L, XK_c});
    });
}

bool RunningLingxi::AwaitEarlierInputTaken() {
    const std::size_t opened = OpenedAddresses().size();
    ClickCentreOf(Explanation);
    return WaitUntil([&] { return OpenedAddresses().size() > opened; });
}

std::string RunningLingxi::ErrorOutput() const {
    std::ifstream errors(folder->Path() / "lingxi.err");
    // If the file cannot be opened, the stream yields nothing and the result is empty.
    return std::string(std::istreambuf_iterator<char>(errors), {});
}

void RunningLingxi::EndDisplay(int signal) {
    // The tests' own connection is closed before the server ends.
    x.reset();
    desktop->EndServer(signal);
}

std::vector<std::string> RunningLingxi::OpenedAddresses() const {
    std::vector<std::string> lines;
    std::ifstream record(folder->Path() / "opened");
    for (std::string line; std::getline(record, line);) lines.push_back(line);
    return lines;
}

}  // namespace lingxi::e2e
