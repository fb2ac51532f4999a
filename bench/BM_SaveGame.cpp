// What a run save costs the game thread (the hand-over), what it costs until both files are
// on disk with their backups, and a plain replace of the same bytes done by hand
// (open, write, fsync, rename, fsync of the folder) to hold that against.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchScene.h"
#include "game/Game.h"
#include "persistence/APlayer.h"
#include "persistence/SaveSerial.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/Scenes.h"
#include "shell/LManager.h"

namespace {

// A game scene on a fresh data folder, with its save component.
struct RunningGame {
    BenchScene scene{"Game"};
    platform::Engine* engine = scene.engine.get();
    SaveSerial* SS = scene.Find<SaveSerial>();
    const std::string& dir = scene.dir;
};

void BM_SaveGame(benchmark::State& state) {
    RunningGame run;
    if (!run.SS) {
        state.SkipWithError("no save component in the game scene");
        return;
    }
    for (auto _ : state) {
        run.SS->SaveGame();
        run.engine->log.Clear();
    }
    run.engine->files.Flush();
}
BENCHMARK(BM_SaveGame)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SaveGameDurable(benchmark::State& state) {
    RunningGame run;
    if (!run.SS) {
        state.SkipWithError("no save component in the game scene");
        return;
    }
    for (auto _ : state) {
        run.SS->SaveGame();
        run.engine->files.Flush();
        run.engine->log.Clear();
    }
    if (run.engine->files.FailedWrites() > 0) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveGameDurable)->Repetitions(9)->ReportAggregatesOnly(true);

bool ReplaceByHand(const std::string& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name, tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = dfd >= 0 && ::fsync(dfd) == 0 && ok;
    if (dfd >= 0) ::close(dfd);
    return ok;
}

// The same two files the save writes, each replaced by hand.
void BM_RawFileReplace(benchmark::State& state) {
    RunningGame run;
    run.SS->SaveGame();
    auto profile = run.engine->files.Read(APlayer::kFileName);
    auto save = run.engine->files.Read(SaveSerial::kFileName);
    if (!profile || !save) {
        state.SkipWithError("no files written");
        return;
    }
    for (auto _ : state) {
        if (!ReplaceByHand(run.dir, "RawProfile.dat", *profile) || !ReplaceByHand(run.dir, "RawSave.dat", *save))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (profile->size() + save->size())));
}
BENCHMARK(BM_RawFileReplace)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
