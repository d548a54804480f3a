// Starts the Windows program and the Win32 floor window under Wine on a virtual X server again
// and again, in a Wine prefix made fresh for the run, and writes the median time of each from
// the start of the Wine process to its first complete frame on the screen. The program runs a
// third time in a copy of the prefix set to 192 DPI, where it draws itself at twice the size.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "FinalFrame.h"
#include "Median.h"
#include "Picture.h"
#include "TemporaryFolder.h"
#include "VirtualDesktop.h"
#include "XConnection.h"

namespace lingxi::bench {
namespace {

using e2e::Picture;
using e2e::Rect;
using e2e::Rgb;

constexpr auto PrefixLimit = std::chrono::minutes(5);

bool FloorLooksRight(const Picture& frame) {
    // The fill colour around the push button.
    return frame.At(0, 0) == Rgb{0x3C, 0x78, 0xB4} && e2e::CountColours(frame) > 1;
}

// The desktop and the Wine prefix the programs share, one at a time, started the same way. The
// prefix's server runs for the whole run, as it does on a desktop where Wine programs are used.
class Stage {
  public:
    Stage()
        : desktop(1024, 768, folder.Path()),
          x(desktop.DisplayName()),
          wineFolder((folder.Path() / "wine").string()),
          twiceFolder((folder.Path() / "wine-2x").string()) {
        e2e::ChildProcess maker(Options("prefix", {WineScript("make-prefix.sh"), wineFolder}));
        const std::optional<e2e::Ending> made =
            maker.AwaitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(PrefixLimit));
        Require(made && made->exited && made->code == 0, "the Wine prefix was not made");
        e2e::ChildProcess copier(
            Options("prefix-2x", {WineScript("dpi-prefix.sh"), wineFolder, twiceFolder, "192"}));
        const std::optional<e2e::Ending> copied =
            copier.AwaitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(PrefixLimit));
        Require(copied && copied->exited && copied->code == 0,
                "the Wine prefix at 192 DPI was not made");
        for (const std::string& prefix : {wineFolder, twiceFolder})
            servers.push_back(std::make_unique<e2e::ChildProcess>(
                Options("wineserver", {WineScript("run-in-prefix.sh"), prefix, "wineserver",
                                       "--foreground", "--persistent"})));
    }

    std::unique_ptr<e2e::ChildProcess> Start(const Contender& contender) {
        const std::string& prefix = contender.scale == 2 ? twiceFolder : wineFolder;
        return std::make_unique<e2e::ChildProcess>(
            Options(contender.name, {WineScript("run-in-prefix.sh"), prefix, "--display",
                                     desktop.DisplayName(), "wine", contender.path}));
    }

    // The client area of the program's window once it has the final size; nothing before.
    std::optional<Rect> ClientOf(e2e::ChildProcess& program, e2e::WindowId& window, int scale) {
        if (window == 0)
            for (e2e::WindowId candidate : x.Clients())
                if (x.ProcessId(candidate) == program.Id()) window = candidate;
        if (window == 0) return std::nullopt;
        const std::optional<Rect> client = x.ClientOnScreen(window);
        if (!client || client->width != scale * ClientWidth ||
            client->height != scale * ClientHeight)
            return std::nullopt;
        return client;
    }

    e2e::XConnection& X() { return x; }

  private:
    static std::string WineScript(std::string_view name) {
        return std::string(LINGXI_WINE_SCRIPTS) + "/" + std::string(name);
    }
    e2e::ChildProcess::Options Options(const std::string& name,
                                       std::vector<std::string> arguments) const {
        return {
            .arguments = std::move(arguments),
            .environment = {std::string("PATH=") + e2e::SystemSearchPath},
            .outputPath = (folder.Path() / (name + ".out")).string(),
            .errorPath = (folder.Path() / (name + ".err")).string(),
        };
    }

    e2e::TemporaryFolder folder;
    e2e::VirtualDesktop desktop;
    e2e::XConnection x;
    std::string wineFolder;
    std::string twiceFolder;
    std::vector<std::unique_ptr<e2e::ChildProcess>> servers;
};

double MeasureStartup(Stage& stage, const Contender& contender) {
    const auto started = Clock::now();
    const auto program = stage.Start(contender);
    AwaitFinalFrame(stage, *program, contender);
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

int Run(int runs) {
    Stage stage;
    std::vector<Contender> contenders = {
        {"lingxi", LINGXI_WINDOWS_BINARY, LingxiLooksRight, std::nullopt},
        {"floor", LINGXI_WINDOWS_FLOOR_BINARY, FloorLooksRight, std::nullopt},
        {"lingxi_2x", LINGXI_WINDOWS_BINARY, LingxiAtTwiceLooksRight, std::nullopt, 2},
    };
    for (Contender& contender : contenders) LearnFinalFrame(stage, contender);

    std::vector<std::vector<double>> samples(contenders.size());
    // Taken in turns, so that both meet the same load of a shared machine.
    for (int run = 0; run < runs; ++run) {
        for (std::size_t c = 0; c < contenders.size(); ++c) {
            samples[c].push_back(MeasureStartup(stage, contenders[c]));
            std::fprintf(stderr, "run %d %-8s start %7.1f ms\n", run + 1,
                         contenders[c].name.c_str(), samples[c].back());
        }
    }
    // One line: the figure's name, then the median of each contender in order.
    std::printf("windows_startup_ms");
    for (const std::vector<double>& own : samples) std::printf(" %.1f", Median(own));
    std::printf("\nruns %d\n", runs);
    return 0;
}

}  // namespace
}  // namespace lingxi::bench

int main(int argc, char** argv) {
    try {
        int runs = 7;
        if (argc == 3 && std::string_view(argv[1]) == "--runs") runs = std::atoi(argv[2]);
        if (runs <= 0 || (argc != 1 && argc != 3))
            throw std::runtime_error("usage: lingxi_windows_startup_bench [--runs N]");
        return lingxi::bench::Run(runs);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "lingxi_windows_startup_bench: %s\n", failure.what());
        return 1;
    }
}
