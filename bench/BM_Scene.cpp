// Building the scenes: the simulator goes from the menu to the game and back at every run,
// so what a scene costs to build, start and tear down is paid once a run.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchScene.h"

namespace {

void BM_LoadScene(benchmark::State& state, const std::string& name) {
    BenchScene bench(name);
    for (auto _ : state) {
        bench.engine->scenes.LoadScene(name);
        bench.engine->scenes.CarryOutLoad();
        benchmark::DoNotOptimize(bench.engine->scenes.Current());
    }
    // The game scene's save points reach the writer: flushed outside the timing.
    bench.engine->files.Flush();
}
BENCHMARK_CAPTURE(BM_LoadScene, Game, std::string("Game"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadScene, Menu, std::string("Menu"))->Unit(benchmark::kMicrosecond);

}  // namespace
