// Whole runs of drevan-sim: how many runs of the game a bot plays per second, through the
// presses and drags of the player, from a fresh profile. The tool lies beside this program.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string SimPath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (self.parent_path() / "drevan-sim").string();
}

void BM_SimRuns(benchmark::State& state) {
    const std::string sim = SimPath();
    if (sim.empty() || access(sim.c_str(), X_OK) != 0) {
        state.SkipWithError("drevan-sim is not built beside the benchmarks");
        return;
    }
    const int64_t runs = state.range(0);
    uint64_t seed = 1;
    for (auto _ : state) {
        const std::string command =
            sim + " --runs " + std::to_string(runs) + " --seed " + std::to_string(seed) + " --json > /dev/null";
        seed += static_cast<uint64_t>(runs);
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("drevan-sim failed");
            return;
        }
    }
    state.counters["runs_per_second"] =
        benchmark::Counter(static_cast<double>(runs * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimRuns)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
// The thousand runs from seed 1 that the balance figures come from, the profile growing
// older run by run.
BENCHMARK(BM_SimRuns)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
