// Times one press of the ask button against one full repaint of the window, on the offscreen
// platform.
#include <benchmark/benchmark.h>

#include "PressScene.h"

namespace lingxi::bench {
namespace {

void Press(benchmark::State& state, PressScene* scene) {
    for (auto _ : state) {
        state.PauseTiming();
        scene->PrepareVerdictPress();
        state.ResumeTiming();
        scene->Press();
    }
}

void FullRepaint(benchmark::State& state, PressScene* scene) {
    for (auto _ : state) scene->RepaintWhole();
}

}  // namespace
}  // namespace lingxi::bench

int main(int argc, char** argv) {
    const auto application = lingxi::bench::OffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        // One window for all benchmarks, gone before the application is.
        lingxi::bench::PressScene scene;
        benchmark::RegisterBenchmark("Press", lingxi::bench::Press, &scene)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("FullRepaint", lingxi::bench::FullRepaint, &scene)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
