#include "WineLingxi.h"

#include <X11/keysym.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "FirstPaint.h"
#include "Waiting.h"

namespace lingxi::e2e {

namespace {

const std::filesystem::path WineRoot = LINGXI_WINE_ROOT;
const std::filesystem::path WineScripts = LINGXI_WINE_SCRIPTS;

// The folder of the prefix at the given resolution: the tests' own at 96 DPI, a copy beside it at
// any other.
std::filesystem::path WineRootAt(int dpi) {
    if (dpi == 96) return WineRoot;
    return WineRoot.string() + "-dpi" + std::to_string(dpi);
}

void EndWineSessionIn(const std::filesystem::path& root) {
    ChildProcess ending(ChildProcess::Options{
        .arguments = {(WineScripts / "run-in-prefix.sh").string(), root.string(), "wineserver",
                      "-k"},
        .environment = {"PATH=/usr/local/bin:/usr/bin:/bin"},
    });
    ending.AwaitEnd(std::chrono::seconds(30));
}

std::unique_ptr<ChildProcess> StartUnderWineIn(const std::filesystem::path& root,
                                               const std::filesystem::path& program,
                                               const VirtualDesktop* desktop,
                                               const std::filesystem::path& output,
                                               const std::filesystem::path& errors,
                                               const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {(WineScripts / "run-in-prefix.sh").string(), root.string()};
    if (desktop != nullptr) command.insert(command.end(), {"--display", desktop->DisplayName()});
    command.insert(command.end(), {"wine", program.string()});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(ChildProcess::Options{
        .arguments = command,
        .environment = {"PATH=/usr/local/bin:/usr/bin:/bin"},
        .outputPath = output.string(),
        .errorPath = errors.string(),
    });
}

}  // namespace

void EndWineSession() {
    EndWineSessionIn(WineRoot);
}

namespace {

const std::filesystem::path StandIns = LINGXI_WINDOWS_STANDINS;
// Where the records of the explorer stand-ins go: beside the stand-in itself.
const std::filesystem::path CommandLinesRecord = "explorer-command-lines.txt";
const std::filesystem::path CurrentFoldersRecord = "explorer-current-folders.txt";

std::filesystem::path StandInFor(Explorer explorer) {
    return StandIns /
           (explorer == Explorer::NeverIdle ? "NeverIdleExplorer.exe" : "RecordingExplorer.exe");
}

// The prefix's C:\windows, where Windows' own explorer.exe lies. Wine's desktop process runs the
// copy in C:\windows\system32, so this one may be a stand-in.
std::filesystem::path WindowsFolder() {
    return WineRoot / "prefix" / "drive_c" / "windows";
}

// Puts the chosen stand-in in the place of the prefix's explorer.exe, with no records of an
// earlier test. The prefix's files are hard links shared with the run's own prefix: the old one
// is unlinked, never written into.
void PutExplorerInWindowsFolder(Explorer explorer) {
    const std::filesystem::path folder = WindowsFolder();
    std::filesystem::remove(folder / "explorer.exe");
    std::filesystem::remove(folder / CommandLinesRecord);
    std::filesystem::remove(folder / CurrentFoldersRecord);
    if (explorer != Explorer::Missing)
        std::filesystem::copy_file(StandInFor(explorer), folder / "explorer.exe");
}

}  // namespace

std::unique_ptr<ChildProcess> StartUnderWine(const std::filesystem::path& program,
                                             const VirtualDesktop* desktop,
                                             const std::filesystem::path& output,
                                             const std::filesystem::path& errors,
                                             const std::vector<std::string>& arguments) {
    return StartUnderWineIn(WineRoot, program, desktop, output, errors, arguments);
}

std::vector<unsigned char> ProgramBytes() {
    std::ifstream in(LINGXI_WINDOWS_PROGRAM, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

WineLingxi::WineLingxi(const Options& options)
    : wineRoot(WineRootAt(options.dpi)),
      folder(std::make_unique<TemporaryFolder>()),
      desktop(std::make_unique<VirtualDesktop>(options.screenWidth, options.screenHeight,
                                               folder->Path())),
      x(std::make_unique<XConnection>(desktop->DisplayName())),
      programFolder(folder->Path() / "program") {
    EndWineSessionIn(wineRoot);
    std::filesystem::create_directories(programFolder);
    const std::filesystem::path exe = programFolder / "lingxi.exe";
    if (options.programBytes) {
        std::ofstream(exe, std::ios::binary)
            .write(reinterpret_cast<const char*>(options.programBytes->data()),
                   static_cast<std::streamsize>(options.programBytes->size()));
    } else {
        std::filesystem::copy_file(LINGXI_WINDOWS_PROGRAM, exe);
    }
    PutExplorerInWindowsFolder(options.explorer);
    // As a file downloaded beside a copied program would be: Windows looks in the program's
    // folder first for a program named without a folder.
    std::filesystem::copy_file(StandInFor(Explorer::Recording), programFolder / "explorer.exe");

    // Started from another folder than its own: the program moves there itself.
    program = StartUnderWineIn(wineRoot, exe, desktop.get(), folder->Path() / "lingxi.out",
                               folder->Path() / "lingxi.err", {});

    window = AwaitWindowTitled(*x, *program, WindowTitle, folder->Path() / "lingxi.err");
    client = AwaitFirstPaint(*x, window, std::chrono::milliseconds(500));
}

WineLingxi::~WineLingxi() {
    program.reset();
    EndWineSessionIn(wineRoot);
}

void WineLingxi::ClickAt(int clientX, int clientY) {
    x->Click(client.x + clientX, client.y + clientY);
}

void WineLingxi::ClickCentreOf(const Rect& control) {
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
    return LinesOf(WindowsFolder() / CommandLinesRecord);
}

std::vector<std::string> WineLingxi::ExplorerCurrentFolders() const {
    return LinesOf(WindowsFolder() / CurrentFoldersRecord);
}

std::vector<std::string> WineLingxi::PlantedExplorerCommandLines() const {
    return LinesOf(programFolder / CommandLinesRecord);
}

std::string WineLingxi::ProgramFolderOnWindows() const {
    std::string folder = "Z:" + programFolder.string();
    std::replace(folder.begin(), folder.end(), '/', '\\');
    return folder;
}

std::unique_ptr<ChildProcess> WineLingxi::StartAnother(const std::string& name) {
    return StartUnderWineIn(wineRoot, programFolder / "lingxi.exe", desktop.get(),
                            folder->Path() / (name + ".out"), folder->Path() / (name + ".err"), {});
}

std::unique_ptr<ChildProcess> WineLingxi::StartBeside(const std::filesystem::path& other,
                                                      const std::string& name,
                                                      const std::vector<std::string>& arguments) {
    return StartUnderWineIn(wineRoot, other, desktop.get(), folder->Path() / (name + ".out"),
                            folder->Path() / (name + ".err"), arguments);
}

std::filesystem::path WineLingxi::OutputOf(const std::string& name) const {
    return folder->Path() / (name + ".out");
}

std::optional<int> WineLingxi::AwaitExitCode(std::chrono::milliseconds limit) {
    const std::optional<Ending> ending = program->AwaitEnd(limit);
    if (!ending || !ending->exited) return std::nullopt;
    return ending->code;
}

}  // namespace lingxi::e2e
