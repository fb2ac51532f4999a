// What a start costs: the whole headless game writing its first screen to a PNG, in a fresh
// data folder and in one a launch has used already, and how long the game thread waits for
// the sound to open after the window's first frame (SDL's dummy audio device here).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/sdl/SdlSound.h"
#include "platform/DebugLog.h"

namespace {

// Runs the game once (DREVAN_GAME names another build of it, to compare); false when it
// did not exit 0.
bool Launch(const std::string& folder) {
    const std::string picture = folder + "/screen.png";
    const char* other = std::getenv("DREVAN_GAME");
    const char* game = other && *other ? other : DREVAN_GAME_BINARY;
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(game, game, "--headless", "--data-dir", folder.c_str(), "--screenshot", picture.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string NewFolder() {
    std::string base = (std::filesystem::temp_directory_path() / "drevan-launch-XXXXXX").string();
    return mkdtemp(base.data()) ? base : std::string();
}

// Arg 0: a fresh folder each launch; 1: the same folder, launched once before.
void BM_LaunchHeadless(benchmark::State& state) {
    const bool used = state.range(0) == 1;
    std::string folder = NewFolder();
    if (used && !Launch(folder)) state.SkipWithError("the game did not start");
    for (auto _ : state) {
        if (!used) {
            state.PauseTiming();
            std::filesystem::remove_all(folder);
            std::filesystem::create_directory(folder);
            state.ResumeTiming();
        }
        if (!Launch(folder)) {
            state.SkipWithError("the game did not start");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LaunchHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenSound(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(0);
    platform::DebugLog log;
    for (auto _ : state) {
        auto sound = sdlfront::OpenSound(log);
        benchmark::DoNotOptimize(sound);
        state.PauseTiming();
        sound.reset();
        state.ResumeTiming();
    }
    SDL_Quit();
}
// Each sound closed waits for its making: a few runs are enough.
BENCHMARK(BM_OpenSound)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
