#pragma once
// A scene of the real game on a fresh data folder, in English, removed afterwards; what
// the benchmarks that need the whole game start from.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/Scenes.h"
#include "shell/LManager.h"

class BenchScene {
public:
    explicit BenchScene(const std::string& sceneName) {
        // In $TMPDIR: point it at the disk to measure.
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
        engine->scenes.LoadScene(sceneName);
        engine->scenes.CarryOutLoad();
    }
    ~BenchScene() {
        game.reset();
        engine.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    // The scene's first component of that type; null when it has none.
    template <class T>
    T* Find() {
        for (const auto& c : engine->scenes.Current()->Components())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    std::string dir;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<Game> game;
};
