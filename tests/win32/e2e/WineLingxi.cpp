#include "WineLingxi.h"

#include <X11/keysym.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "Waiting.h"

namespace lingxi::e2e {

namespace {

const std::filesystem::path StandIns = LINGXI_WINDOWS_STANDINS;
// Where the records of the explorer stand-ins go: beside the stand-in itself.
const std::filesystem::path CommandLinesRecord = "explorer-command-lines.txt";
const std::filesystem::path CurrentFoldersRecord = "explorer-current-folders.txt";
const std::filesystem::path StartupRecord = "explorer-startup.txt";

std::filesystem::path StandInFor(Explorer explorer) {
    switch (explorer) {
        case Explorer::NeverIdle:
            return StandIns / "NeverIdleExplorer.exe";
        case Explorer::ReportingStartup:
            return StandIns / "StartupReportingExplorer.exe";
        default:
            return StandIns / "RecordingExplorer.exe";
    }
}

// Puts the chosen stand-in in the place of the prefix's explorer.exe in its Windows folder. Wine's
// desktop process runs the copy in C:\windows\system32, so this one may be a stand-in. The
// prefix's files are hard links shared with the tests' own prefix: the old one is unlinked, never
// written into.
void PutExplorerInWindowsFolder(const std::filesystem::path& folder, Explorer explorer) {
    // Removing first is also needed because copy_file without overwrite options throws when the
    // target exists; remove of an absent file just returns false.
    std::filesystem::remove(folder / "explorer.exe");
    if (explorer != Explorer::Missing)
        std::filesystem::copy_file(StandInFor(explorer), folder / "explorer.exe");
}

// The top-left corner of the primary monitor, which the system takes for its origin.
Point PrimaryCorner(const std::vector<Monitor>& monitors) {
    // Exactly one monitor must be primary: none or two primaries throw.
    const auto primary = [](const Monitor& monitor) { return monitor.primary; };
    if (std::count_if(monitors.begin(), monitors.end(), primary) != 1)
        throw std::invalid_argument("the screen's monitors need exactly one primary monitor");
    const Rect& place = std::find_if(monitors.begin(), monitors.end(), primary)->place;
    return {place.x, place.y};
}

// Shifts the position by the offset and keeps the size.
Rect MovedBy(const Rect& place, Point offset) {
    return {place.x + offset.x, place.y + offset.y, place.width, place.height};
}

// Waits until a window titled as the program's shows on the X screen, or the program ended. Once
// the window shows, the session's server and desktop process, which the program started, run,
// and other programs of the session may start beside it.
bool AwaitWindowOnScreen(XConnection& x, ChildProcess& program) {
    return WaitUntil(
        [&] {
            for (WindowId window : x.TopWindows())
                if (x.Title(window) == WindowTitle && x.IsShown(window)) return true;
            // An ended program also stops the wait, so the constructor reports it at once with its
            // error output instead of timing out.
            return !program.IsRunning();
        },
        StartLimit);
}

}  // namespace

std::vector<unsigned char> ProgramBytes() {
    std::ifstream in(LINGXI_WINDOWS_PROGRAM, std::ios::binary);
    // If the file cannot be opened, the stream yields nothing and the vector is empty.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The initializers rely on the members' declaration order: folder first, then desktop (which x
// connects to), then the prefix inside folder.
WineLingxi::WineLingxi(const Options& options)
    : folder(std::make_unique<TemporaryFolder>()),
      desktop(std::make_unique<VirtualDesktop>(options.screenWidth, options.screenHeight,
                                               folder->Path(), Management::Unmanaged)),
      x(std::make_unique<XConnection>(desktop->DisplayName())),
      programFolder(folder->Path() / "program"),
      prefix(std::make_unique<WinePrefix>(folder->Path(), options.codePage, options.dpi)) {
    // These registry writes must come before Start below, because the Wine server reads them when
    // it starts.
    if (options.monitors.empty()) {
        prefix->UseWineDesktop(options.screenWidth, options.screenHeight);
    } else {
        // Example: with the primary monitor at (1024,0) on the X screen, origin is (1024,0).
        origin = PrimaryCorner(options.monitors);
        SetMonitors(desktop->DisplayName(), options.monitors, folder->Path());
        prefix->ReadMonitorsThroughXinerama();
    }
    std::filesystem::create_directories(programFolder);
    const std::filesystem::path exe = programFolder / "lingxi.exe";
    if (options.programBytes) {
        std::ofstream(exe, std::ios::binary)
            .write(reinterpret_cast<const char*>(options.programBytes->data()),
                   static_cast<std::streamsize>(options.programBytes->size()));
    } else {
        std::filesystem::copy_file(LINGXI_WINDOWS_PROGRAM, exe);
    }
    PutExplorerInWindowsFolder(prefix->WindowsFolder(), options.explorer);
    // As a file downloaded beside a copied program would be: Windows looks in the program's
    // folder first for a program named without a folder.
    std::filesystem::copy_file(StandInFor(Explorer::Recording), programFolder / "explorer.exe");

    // Started from another folder than its own: the program moves there itself.
    program = prefix->Start(exe, desktop.get(), folder->Path() / "lingxi.out",
                            folder->Path() / "lingxi.err", options.arguments);

    // Only one of the two waits runs, depending on whether monitors were given.
    if (options.monitors.empty() && !WinePrefix::AwaitWineDesktop(*x))
        throw std::runtime_error("Wine's desktop did not show");
    if (!options.monitors.empty() && !AwaitWindowOnScreen(*x, *program))
        throw std::runtime_error("no window titled " + std::string(WindowTitle) +
                                 " showed on the X screen");
    std::optional<ListedTopWindow> shown;
    // Each poll runs the window reader again, and the loop stops once the window is foreground or
    // the program has ended.
    const bool appeared = WaitUntil(
        [&] {
            shown = ListedWindow();
            return (shown && shown->foreground) || !program->IsRunning();
        },
        StartLimit);
    // Covers a timeout, a window never listed and a window listed but not foreground; the message
    // includes the program's error output so far.
    if (!appeared || !shown || !shown->foreground) {
        std::ifstream errors(folder->Path() / "lingxi.err");
        throw std::runtime_error(
            "no active window titled " + std::string(WindowTitle) + "; the program " +
            (program->IsRunning() ? "runs" : "ended") +
            " and wrote: " + std::string(std::istreambuf_iterator<char>(errors), {}));
    }
    // System coordinates plus origin give X coordinates: a window at (100,50) with origin (1024,0)
    // lies at (1124,50).
    frame = MovedBy(shown->window.place, origin);
    client = MovedBy(shown->client, origin);
    // What the screen does not show cannot be watched: say where the window went.
    if (client.x < 0 || client.y < 0 || client.x + client.width > options.screenWidth ||
        client.y + client.height > options.screenHeight) {
        std::ostringstream where;
        where << "the window opened at " << shown->window.place.x << "," << shown->window.place.y
              << " of the system's screen, its client area off the X screen";
        throw std::runtime_error(where.str());
    }
    // Comes last, so tests start on a fully drawn window.
    AwaitPaint();
}

WindowListing WineLingxi::ListWindows() {
    // Qualified on purpose: an unqualified name would find this member and call itself.
    std::optional<WindowListing> listing = lingxi::e2e::ListWindows(*prefix, *desktop);
    if (!listing) throw std::runtime_error("the window reader failed");
    return *listing;
}

std::vector<Monitor> WineLingxi::ListMonitors() {
    // MonitorReader.exe runs with no arguments and a limit of 60 seconds on the same display.
    const std::optional<std::string> output =
        prefix->Output(StandIns / "MonitorReader.exe", {}, std::chrono::seconds(60), desktop.get());
    if (!output) throw std::runtime_error("the monitor reader failed");
    std::vector<Monitor> monitors;
    std::istringstream lines(*output);
    // Each line must read "monitor x y width height primary" with primary 0 or 1; "monitor 0 0
    // 1024 768 1" gives a primary monitor at the origin. Any other line throws, including an empty
    // one, and output with no lines gives an empty list.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        Monitor monitor;
        int primary = -1;
        fields >> kind >> monitor.place.x >> monitor.place.y >> monitor.place.width >>
            monitor.place.height >> primary;
        if (!fields || kind != "monitor" || (primary != 0 && primary != 1))
            throw std::runtime_error("the monitor reader wrote: " + line);
        monitor.primary = primary == 1;
        monitors.push_back(monitor);
    }
    return monitors;
}

std::optional<ListedTopWindow> WineLingxi::ListedWindow() {
    const WindowListing listing = ListWindows();
    const ListedTopWindow* found =
        FindTitled(listing.windows, WideFromGbk(GbkFromUtf8Text(WindowTitle)));
    if (found == nullptr) return std::nullopt;
    return *found;
}

void WineLingxi::AwaitPaint() {
    // Painted once the client area shows the picture's many colours and stays as it is.
    constexpr std::chrono::milliseconds calm{500};
    std::optional<Picture> previous;
    auto unchangedSince = std::chrono::steady_clock::now();
    const bool settled = WaitUntil([&] {
        Picture now = GrabClient();
        const auto moment = std::chrono::steady_clock::now();
        // The calm period restarts on the first grab, on any change and while the picture has
        // fewer than two colours. Example: identical grabs from 200 ms onward settle at 700 ms.
        if (!previous || !(*previous == now) || CountColours(now) < 2) unchangedSince = moment;
        previous = std::move(now);
        return moment - unchangedSince >= calm;
    });
    if (!settled) throw std::runtime_error("the window kept changing");
}

WineLingxi::~WineLingxi() {
    // The program is released before the prefix, whose destructor ends the session's Wine server;
    // the remaining members then go in reverse declaration order, so folder goes last.
    program.reset();
    prefix.reset();
}

void WineLingxi::ClickAt(int clientX, int clientY) {
    // Client coordinates are offset by the client area's place on the X screen.
    x->Click(client.x + clientX, client.y + clientY);
}

void WineLingxi::ClickCentreOf(const Rect& control) {
    // Integer halves: a control 75 wide at x 10 is clicked at client x 47.
    ClickAt(control.x + control.width / 2, control.y + control.height / 2);
}

Picture WineLingxi::Grab(const Rect& inClient) {
    return x->Grab({client.x + inClient.x, client.y + inClient.y, inClient.width, inClient.height});
}

std::optional<std::string> WineLingxi::CopyTextOf(const Rect& box) {
    return x->ClipboardAfter([&] {
        // Row 40 lies inside the text band of either box.
        ClickAt(box.x + box.width / 2, 40);
        x->PressKeys({XK_Home});
        x->PressKeys({XK_Shift_L, XK_End});
        x->PressKeys({XK_Control_L, XK_c});
    });
}

namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream record(file);
    for (std::string line; std::getline(record, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<std::string> WineLingxi::ExplorerCommandLines() const {
    return LinesOf(prefix->WindowsFolder() / CommandLinesRecord);
}

std::vector<std::string> WineLingxi::ExplorerCurrentFolders() const {
    return LinesOf(prefix->WindowsFolder() / CurrentFoldersRecord);
}

std::vector<std::string> WineLingxi::PlantedExplorerCommandLines() const {
    // The planted copy writes beside the program instead.
    return LinesOf(programFolder / CommandLinesRecord);
}

std::vector<std::string> WineLingxi::ExplorerStartups() const {
    return LinesOf(prefix->WindowsFolder() / StartupRecord);
}

std::string WineLingxi::ProgramFolderOnWindows() const {
    // Example: /tmp/t1/program becomes Z:\tmp\t1\program.
    std::string folder = "Z:" + programFolder.string();
    std::replace(folder.begin(), folder.end(), '/', '\\');
    return folder;
}

std::unique_ptr<ChildProcess> WineLingxi::StartAnother(const std::string& name) {
    // Runs without arguments; the output paths match what OutputOf returns for the same name.
    return prefix->Start(programFolder / "lingxi.exe", desktop.get(),
                         folder->Path() / (name + ".out"), folder->Path() / (name + ".err"));
}

std::unique_ptr<ChildProcess> WineLingxi::StartBeside(const std::filesystem::path& other,
                                                      const std::string& name,
                                                      const std::vector<std::string>& arguments) {
    return prefix->Start(other, desktop.get(), folder->Path() / (name + ".out"),
                         folder->Path() / (name + ".err"), arguments);
}

std::filesystem::path WineLingxi::OutputOf(const std::string& name) const {
    return folder->Path() / (name + ".out");
}

std::optional<int> WineLingxi::AwaitExitCode(std::chrono::milliseconds limit) {
    const std::optional<Ending> ending = program->AwaitEnd(limit);
    // Empty when the limit passes or when the process ended without exiting.
    if (!ending || !ending->exited) return std::nullopt;
    return ending->code;
}

}  // namespace lingxi::e2e
