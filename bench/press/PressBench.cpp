// Times one press of the ask button against one full repaint of the window, on the offscreen
// platform.
#include <benchmark/benchmark.h>

#include "PressScene.h"

namespace lingxi::bench {
namespace {

// One scene for all benchmarks: the window lives as long as the program, as it does for a
// user.
PressScene& Scene() {
    static PressScene scene;
    return scene;
}

void Press(benchmark::State& state) {
    PressScene& scene = Scene();
    for (auto _ : state) {
        state.PauseTiming();
        scene.PrepareVerdictPress();
        state.ResumeTiming();
        scene.Press();
    }
}
BENCHMARK(Press)->Unit(benchmark::kMicrosecond);

void FullRepaint(benchmark::State& state) {
    PressScene& scene = Scene();
    for (auto _ : state) scene.RepaintWhole();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lingxi::bench

int main(int argc, char** argv) {
    const auto application = lingxi::bench::OffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
