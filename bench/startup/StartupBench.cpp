// Starts the program and the floor windows on a virtual X server again and again, and writes
// the medians of: the time from the process start to the first complete frame on the screen,
// the peak resident memory once that frame is up, and the growth of that peak over two series
// of presses of the ask button. With --callgrind it instead counts, once, the instructions each
// program runs until its first complete frame is up and it waits for input.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
#include "ProcessMemory.h"
#include "RapidClicks.h"
#include "TemporaryFolder.h"
#include "VirtualDesktop.h"
#include "XConnection.h"

namespace lingxi::bench {
namespace {

using e2e::Picture;
using e2e::Rect;
using e2e::Rgb;

// The middle of the ask button in the client area; the floors take their presses there too.
constexpr int PressX = 184 + 75 / 2;
constexpr int PressY = 8 + 65 / 2;

constexpr auto DumpLimit = std::chrono::seconds(60);
constexpr auto IdlePoll = std::chrono::milliseconds(100);
constexpr int IdlePollsInARow = 4;

// One start of one program.
struct Sample {
    double startupMs = 0;
    double peakKibAtStart = 0;
    std::optional<double> firstPressesGrowth;           // over the first series of presses
    std::optional<double> laterPressesGrowth;           // over a second series as long
    std::optional<double> firstPressesAnonymousGrowth;  // the program's own pages only
};

struct Options {
    int runs = 7;
    int pressingRuns = 3;
    int presses = 1000;
    bool callgrind = false;
};

constexpr Rgb FloorFill{0x3C, 0x78, 0xB4};

bool FloorLooksRight(const Picture& frame) {
    return frame.At(0, 0) == FloorFill && e2e::CountColours(frame) == 1;
}

bool TextFloorLooksRight(const Picture& frame) {
    return frame.At(0, 0) == FloorFill && e2e::CountColours(frame) > 1;
}

// The desktop the programs share, one at a time, started the same way.
class Stage {
  public:
    Stage() : desktop(1024, 768, folder.Path()), x(desktop.DisplayName()) {}

    // Starts the program, or with a count file, the program under callgrind writing there.
    std::unique_ptr<e2e::ChildProcess> Start(const Contender& contender,
                                             const std::string& countFile = {}) {
        std::vector<std::string> command = {contender.path};
        if (!countFile.empty())
            command.insert(command.begin(),
                           {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + countFile});
        std::vector<std::string> scaled;
        if (contender.scale != 1)
            scaled.push_back("QT_SCALE_FACTOR=" + std::to_string(contender.scale));
        return std::make_unique<e2e::ChildProcess>(e2e::ChildProcess::Options{
            .arguments = command,
            .environment = desktop.ProgramEnvironment(e2e::SystemSearchPath, scaled),
            .outputPath = (folder.Path() / (contender.name + ".out")).string(),
            .errorPath = (folder.Path() / (contender.name + ".err")).string(),
        });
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

    std::filesystem::path Folder() const { return folder.Path(); }
    e2e::XConnection& X() { return x; }
    const std::string& DisplayName() const { return desktop.DisplayName(); }

  private:
    e2e::TemporaryFolder folder;
    e2e::VirtualDesktop desktop;
    e2e::XConnection x;
};

// Waits until the program has used no processor time for a while: it has taken all input.
void AwaitIdle(e2e::ChildProcess& program) {
    std::optional<long long> last = ProcessorTicks(program.Id());
    for (int quiet = 0; quiet < IdlePollsInARow;) {
        std::this_thread::sleep_for(IdlePoll);
        const std::optional<long long> now = ProcessorTicks(program.Id());
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
}

double Kib(std::optional<long> (*read)(pid_t), e2e::ChildProcess& program,
           const std::string& name) {
    const std::optional<long> kib = read(program.Id());
    Require(kib.has_value(), name + ": no memory figures");
    return static_cast<double>(*kib);
}

Sample Measure(Stage& stage, const Contender& contender, int presses) {
    Sample sample;
    const auto started = Clock::now();
    const auto program = stage.Start(contender);
    const Rect client = AwaitFinalFrame(stage, *program, contender);
    sample.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();

    AwaitIdle(*program);
    sample.peakKibAtStart = Kib(PeakResidentKib, *program, contender.name);
    const double anonymousAtStart = Kib(AnonymousResidentKib, *program, contender.name);
    if (presses > 0) {
        const auto pressSeries = [&] {
            ClickRepeatedly(stage.DisplayName(), client.x + PressX, client.y + PressY, presses);
            AwaitIdle(*program);
            return Kib(PeakResidentKib, *program, contender.name);
        };
        const double afterFirst = pressSeries();
        sample.firstPressesAnonymousGrowth =
            Kib(AnonymousResidentKib, *program, contender.name) - anonymousAtStart;
        const double afterSecond = pressSeries();
        sample.firstPressesGrowth = afterFirst - sample.peakKibAtStart;
        sample.laterPressesGrowth = afterSecond - afterFirst;
    }
    return sample;
}

// The instructions the program runs under callgrind until its final frame is up and it idles.
double CountStartInstructions(Stage& stage, const Contender& contender) {
    const std::string countFile = (stage.Folder() / (contender.name + ".callgrind")).string();
    const auto program = stage.Start(contender, countFile);
    AwaitFinalFrame(stage, *program, contender);
    AwaitIdle(*program);
    // Callgrind writes its counts when the program ends, also by a signal.
    kill(static_cast<pid_t>(program->Id()), SIGTERM);
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(DumpLimit);
    Require(program->AwaitEnd(limit).has_value(), contender.name + ": did not end in time");
    std::ifstream counts(countFile);
    std::string line;
    while (std::getline(counts, line))
        if (line.starts_with("totals:")) return std::stod(line.substr(7));
    throw std::runtime_error(contender.name + ": no instruction count from callgrind");
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--callgrind") {
            options.callgrind = true;
            continue;
        }
        if (i + 1 >= argc) break;
        const int value = std::atoi(argv[++i]);
        if (name == "--runs") options.runs = value;
        if (name == "--pressing-runs") options.pressingRuns = value;
        if (name == "--presses") options.presses = value;
    }
    Require(options.runs > 0 && options.pressingRuns >= 0 && options.presses >= 0,
            "usage: lingxi_startup_bench [--runs N] [--pressing-runs N] [--presses N] "
            "[--callgrind]");
    return options;
}

int Run(const Options& options) {
    Stage stage;
    std::vector<Contender> contenders = {
        {"lingxi", LINGXI_BINARY, LingxiLooksRight, std::nullopt},
        {"floor", LINGXI_FLOOR_BINARY, FloorLooksRight, std::nullopt},
        {"text_floor", LINGXI_TEXT_FLOOR_BINARY, TextFloorLooksRight, std::nullopt},
        // The program again at the toolkit's scale 2, beside itself at scale 1.
        {"lingxi_2x", LINGXI_BINARY, LingxiAtTwiceLooksRight, std::nullopt, 2},
    };
    for (Contender& contender : contenders) LearnFinalFrame(stage, contender);

    // One line a figure: its name, then the value of each contender in order.
    if (options.callgrind) {
        std::printf("startup_instructions");
        for (const Contender& contender : contenders)
            std::printf(" %.0f", CountStartInstructions(stage, contender));
        std::printf("\n");
        return 0;
    }

    std::vector<std::vector<Sample>> samples(contenders.size());
    // Taken in turns, so that all meet the same load of a shared machine.
    for (int run = 0; run < options.runs; ++run) {
        for (std::size_t c = 0; c < contenders.size(); ++c) {
            const int presses = run < options.pressingRuns ? options.presses : 0;
            const Sample sample = Measure(stage, contenders[c], presses);
            std::fprintf(stderr, "run %d %-10s start %6.1f ms, peak %.0f KiB", run + 1,
                         contenders[c].name.c_str(), sample.startupMs, sample.peakKibAtStart);
            if (sample.firstPressesGrowth && sample.laterPressesGrowth)
                std::fprintf(stderr, ", +%.0f KiB then +%.0f KiB over %d presses each",
                             *sample.firstPressesGrowth, *sample.laterPressesGrowth, presses);
            std::fprintf(stderr, "\n");
            samples[c].push_back(sample);
        }
    }

    const auto report = [&](const char* name, auto field) {
        std::printf("%s", name);
        for (const std::vector<Sample>& own : samples) {
            std::vector<double> values;
            for (const Sample& sample : own)
                if (const std::optional<double> value = field(sample)) values.push_back(*value);
            std::printf(" %.1f", Median(values));
        }
        std::printf("\n");
    };
    report("startup_ms", [](const Sample& s) { return std::optional(s.startupMs); });
    report("peak_kib_start", [](const Sample& s) { return std::optional(s.peakKibAtStart); });
    report("peak_kib_growth_first", [](const Sample& s) { return s.firstPressesGrowth; });
    report("peak_kib_growth_later", [](const Sample& s) { return s.laterPressesGrowth; });
    report("anonymous_kib_growth_first",
           [](const Sample& s) { return s.firstPressesAnonymousGrowth; });
    std::printf("presses %d\nruns %d\npressing_runs %d\n", options.presses, options.runs,
                options.pressingRuns);
    return 0;
}

}  // namespace
}  // namespace lingxi::bench

int main(int argc, char** argv) {
    try {
        return lingxi::bench::Run(lingxi::bench::ReadOptions(argc, argv));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "lingxi_startup_bench: %s\n", failure.what());
        return 1;
    }
}
