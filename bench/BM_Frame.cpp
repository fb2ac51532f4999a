// One frame of the interface drawn by the game's renderer onto a software surface of the
// window's size (540 x 960, the canvas scaled down as in the window), its texts cached.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchScene.h"
#include "frontend/sdl/Renderer.h"
#include "game/Game.h"
#include "persistence/APlayer.h"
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

// A profile from elsewhere with a name of a million letters: the menu starts on it and
// draws its first frame, the name's text made anew each time.
void BM_FrameMenuLongName(benchmark::State& state) {
    Screen screen("Menu");
    screen.game->profile.Pname = std::string(1000000, 'N');
    APlayer::SaveYourData(*screen.game);
    screen.engine->files.Flush();
    for (auto _ : state) {
        screen.renderer = std::make_unique<sdlfront::Renderer>(screen.sdl, sdlfront::FindDefaultFont());
        screen.engine->scenes.LoadScene("Menu");
        screen.engine->scenes.CarryOutLoad();
        screen.engine->Frame(1.0f / 60);
        screen.renderer->Draw(screen.Root(), nullptr);
        SDL_RenderPresent(screen.sdl);
    }
    if (screen.game->profile.Pname.size() != 1000000) state.SkipWithError("the name did not come back whole");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_FrameMenuLongName)->Unit(benchmark::kMillisecond);

}  // namespace
