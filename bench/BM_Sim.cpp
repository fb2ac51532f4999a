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

// range(0) runs, in range(1) jobs at once.
void BM_SimRuns(benchmark::State& state) {
    const std::string sim = SimPath();
    if (sim.empty() || access(sim.c_str(), X_OK) != 0) {
        state.SkipWithError("drevan-sim is not built beside the benchmarks");
        return;
    }
    const int64_t runs = state.range(0);
    const int64_t jobs = state.range(1);
    uint64_t seed = 1;
    for (auto _ : state) {
        const std::string command = sim + " --runs " + std::to_string(runs) + " --jobs " + std::to_string(jobs) +
                                    " --seed " + std::to_string(seed) + " --json > /dev/null";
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
BENCHMARK(BM_SimRuns)->Args({100, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
// The thousand runs from seed 1 that the balance figures come from, the profile growing
// older run by run.
BENCHMARK(BM_SimRuns)->Args({1000, 1})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
// The same 800 runs in one job and in eight: their rates' ratio is how far the jobs scale.
BENCHMARK(BM_SimRuns)->Args({800, 1})->Args({800, 8})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
