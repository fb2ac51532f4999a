// One frame of the interface drawn by the game's renderer onto a software surface of the
// window's size (540 x 960, the canvas scaled down as in the window), its texts cached.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchScene.h"
#include "frontend/sdl/Renderer.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "run/PlayerActions.h"
#include "scenes/Arrangement.h"
#include "scenes/Scenes.h"
#include "shell/LManager.h"
#include "shell/Tutorial.h"

namespace {

// A scene of the real game on a fresh data folder, and a software canvas to draw it on.
class Screen {
public:
    explicit Screen(const std::string& sceneName) : scene(sceneName) {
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
    }
    platform::UiObject& Root() { return engine->scenes.Current()->root; }

    BenchScene scene;
    platform::Engine* engine = scene.engine.get();
    Game* game = scene.game.get();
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
    auto* actions = screen.scene.Find<PlayerActions>();
    auto* tutorial = screen.scene.Find<Tutorial>();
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
