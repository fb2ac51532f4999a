// One frame of the interface drawn by the game's renderer onto a software surface of the
// window's size (540 x 960, the canvas scaled down as in the window), its texts cached.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/sdl/Renderer.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "run/PlayerActions.h"
#include "scenes/Arrangement.h"
#include "scenes/Scenes.h"
#include "shell/LManager.h"
#include "shell/Tutorial.h"

namespace {

template <class T>
T* Find(platform::Scene& scene) {
    for (const auto& c : scene.Components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// A scene of the real game on a fresh data folder, and a software canvas to draw it on.
class Screen {
public:
    explicit Screen(const std::string& sceneName) {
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
        SDL_Init(0);
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(sdl, static_cast<int>(scenes::kPortraitW), static_cast<int>(scenes::kPortraitH));
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        renderer = std::make_unique<sdlfront::Renderer>(sdl, sdlfront::FindDefaultFont());
    }
    ~Screen() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        TTF_Quit();
        SDL_Quit();
        game.reset();
        engine.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    platform::UiObject& Root() { return engine->scenes.Current()->root; }

    std::string dir;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<Game> game;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<sdlfront::Renderer> renderer;
};

void DrawFrames(benchmark::State& state, Screen& screen) {
    if (!screen.renderer->FontLoaded()) {
        state.SkipWithError("no font: the texts would not be drawn");
        return;
    }
    for (auto _ : state) {
        screen.renderer->Draw(screen.Root(), nullptr);
        SDL_RenderPresent(screen.sdl);
    }
}

// The busiest screen: a fight offered, with all fifteen lines of the log written.
void BM_FrameGame(benchmark::State& state) {
    Screen screen("Game");
    platform::Scene& scene = *screen.engine->scenes.Current();
    auto* actions = Find<PlayerActions>(scene);
    auto* tutorial = Find<Tutorial>(scene);
    if (!actions || !tutorial) {
        state.SkipWithError("the game scene has no run controller");
        return;
    }
    screen.engine->Frame(1.0f / 60);
    // Past the welcome, whose dimming would hide the log.
    platform::UiObject* welcome = scene.Find("TutorialPanel");
    for (int i = 0; i < 10 && welcome && welcome->activeSelf; ++i) scene.Find("TutorialNext")->Press();
    tutorial->FirstFightTutorial = true;
    for (int i = 0; i < 15; ++i) actions->UpdatePlayerLog(screen.game->texts.PAText[i]);
    actions->StartFight();
    screen.engine->Frame(1.0f / 60);
    DrawFrames(state, screen);
}
BENCHMARK(BM_FrameGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameMenu(benchmark::State& state) {
    Screen screen("Menu");
    screen.engine->Frame(1.0f / 60);
    DrawFrames(state, screen);
}
BENCHMARK(BM_FrameMenu)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
