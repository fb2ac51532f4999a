// What a run save costs the game thread, beside a plain atomic replace of the same bytes
// in the same folder, written on the spot.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/Game.h"
#include "persistence/APlayer.h"
#include "persistence/SaveSerial.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/Scenes.h"
#include "shell/LManager.h"

namespace {

// A game scene on a fresh data folder, removed afterwards.
class RunningGame {
public:
    RunningGame() {
        std::string base = (std::filesystem::temp_directory_path() / "drevan-bench-XXXXXX").string();
        if (mkdtemp(base.data())) dir = base;
        platform::EngineOptions options;
        options.dataDir = dir;
        options.memoryPrefs = true;
        options.seed = 7;
        engine = std::make_unique<platform::Engine>(options);
        game = std::make_unique<Game>(*engine);
        LManager texts(*game);
        texts.CLanguage = "en_US";
        texts.LLText();
        RegisterScenes(*game);
        engine->scenes.LoadScene("Game");
        engine->scenes.CarryOutLoad();
        for (const auto& c : engine->scenes.Current()->Components())
            if (auto* s = dynamic_cast<SaveSerial*>(c.get())) SS = s;
    }
    ~RunningGame() {
        game.reset();
        engine.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

    std::string dir;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<Game> game;
    SaveSerial* SS = nullptr;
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

void BM_RawFileReplace(benchmark::State& state) {
    RunningGame run;
    run.SS->SaveGame();
    auto bytes = run.engine->files.Read(APlayer::kFileName);
    if (!bytes) {
        state.SkipWithError("no profile written");
        return;
    }
    const std::string path = run.dir + "/Raw.dat";
    for (auto _ : state) {
        if (!platform::ReplaceFileAtomically(path, *bytes)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(BM_RawFileReplace)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
