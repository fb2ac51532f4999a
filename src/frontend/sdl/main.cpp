// drevan: the game in a window, or headless to a PNG. Holds its data folder for as long as
// it runs; a second game on the same folder says so and stops.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/Gamepad.h"
#include "app/KeyBindings.h"
#include "app/Replay.h"
#include "frontend/sdl/Controllers.h"
#include "frontend/sdl/MousePlace.h"
#include "frontend/sdl/Png.h"
#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/SdlSound.h"
#include "frontend/sdl/WindowPlace.h"
#include "game/Game.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Pacing.h"
#include "platform/PointerInput.h"
#include "platform/Sprite.h"
#include "scenes/Arrangement.h"
#include "scenes/Scenes.h"
#include "scenes/WindowLayout.h"
#include "shell/LManager.h"

namespace {

platform::EngineOptions EngineOptionsFrom(const CommandLine& c) {
    platform::EngineOptions o;
    o.dataDir = c.dataDir;
    if (o.dataDir.empty()) {
        const char* env = std::getenv("DREVAN_DATA_DIR");
        if (env && *env) o.dataDir = env;
    }
    o.seed = c.hasSeed ? c.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    o.verbose = c.verbose;
    o.skipVideoCountdown = c.headless;
    return o;
}

using scenes::CanvasX;
using scenes::CanvasY;
using scenes::WindowLayout;

void SetLogicalSize(SDL_Renderer* sdl, const scenes::Canvas& canvas) {
    SDL_RenderSetLogicalSize(sdl, static_cast<int>(canvas.w), static_cast<int>(canvas.h));
}

// The game's key for a key pressed in the window; false for keys the game does not use.
bool GameKey(const SDL_Keysym& k, Key& key) {
    const bool shift = (k.mod & KMOD_SHIFT) != 0;
    switch (k.sym) {
        case SDLK_1:
        case SDLK_KP_1: key = Key::One; return true;
        case SDLK_2:
        case SDLK_KP_2: key = Key::Two; return true;
        case SDLK_3:
        case SDLK_KP_3: key = Key::Three; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Enter; return true;
        case SDLK_i: key = Key::I; return true;
        case SDLK_c: key = Key::C; return true;
        case SDLK_e: key = Key::E; return true;
        case SDLK_s: key = Key::S; return true;
        case SDLK_n: key = Key::N; return true;
        case SDLK_p: key = Key::P; return true;
        case SDLK_F1: key = Key::F1; return true;
        case SDLK_QUESTION: key = Key::Question; return true;
        case SDLK_SLASH: key = Key::Question; return shift;
        case SDLK_TAB: key = shift ? Key::BackTab : Key::Tab; return true;
        case SDLK_PAGEUP: key = Key::PageUp; return true;
        case SDLK_PAGEDOWN: key = Key::PageDown; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        default: return false;
    }
}

// Game time runs frame by frame as in a window at 60 frames a second; only the frame that
// is kept is drawn. Without a window size the picture is the portrait canvas itself.
int RunHeadless(platform::Engine& engine, const CommandLine& c, const std::string& font, replay::Session& session,
                replay::Playback* playback) {
    const bool window = c.windowW > 0;
    const int pixelsW = window ? c.windowW : static_cast<int>(scenes::kPortraitW);
    const int pixelsH = window ? c.windowH : static_cast<int>(scenes::kPortraitH);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelsW, pixelsH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "drevan: cannot create the software renderer: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        sdlfront::Renderer renderer(sdl, font);
        WindowLayout layout(engine);
        auto arrange = [&] {
            const scenes::Canvas canvas =
                window ? layout.CanvasFor(static_cast<float>(c.windowW), static_cast<float>(c.windowH),
                                          scenes::UiScale::Read(engine.prefs, engine.uiScaleStart).percent)
                       : scenes::Canvas{};
            if (!playback && !(canvas == session.canvas))
                session.Apply({.kind = replay::Input::Kind::Canvas, .canvas = canvas});
            if (layout.Update(session.canvas)) {
                SetLogicalSize(sdl, session.canvas);
                renderer.textScale = session.canvas.textScale;
            }
        };
        arrange();
        auto animate = [&] {
            arrange();
            if (engine.scenes.Current()) renderer.Animate(engine.scenes.Current()->root, engine.clock.deltaTime);
        };
        auto run = [&](int frames) {
            for (int i = 0; i < frames && !engine.quitRequested; ++i) {
                session.Apply({.kind = replay::Input::Kind::Frame, .x = 1.0f / 60, .y = 1.0f / 60});
                animate();
            }
        };
        float seconds = 0;
        if (playback)
            while (!engine.quitRequested && playback->Step(session, seconds)) animate();
        else run(c.frames);
        for (const CommandLine::Press& press : c.presses) {
            if (!session.Apply({.kind = replay::Input::Kind::Press, .text = press.name})) {
                std::fprintf(stderr, "drevan: no shown button named %s to press\n", press.name.c_str());
                status = 1;
                break;
            }
            run(press.frames);
        }
        if (status == 0 && !c.screenshot.empty()) {
            if (engine.scenes.Current()) renderer.Draw(engine.scenes.Current()->root, nullptr);
            SDL_RenderPresent(sdl);
            const std::string error = sdlfront::SavePng(surface, c.screenshot);
            if (!error.empty()) {
                std::fprintf(stderr, "drevan: cannot write %s: %s\n", c.screenshot.c_str(), error.c_str());
                status = 1;
            }
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return status;
}

// The hero's picture as the window's icon.
void SetWindowIcon(SDL_Window* window) {
    auto image = platform::ParseSprite(platform::SpriteText("hero"));
    if (!image) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                                           image->width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Without a graphics device an accelerated renderer is a slow emulation of one: the
// software renderer draws straight into the window.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    std::error_code ec;
    const bool device = std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec);
    if (!device && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::strcmp(info.name, "software") != 0) continue;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (SDL_Renderer* sdl = SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE)) return sdl;
        }
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return sdl ? sdl : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The screens' areas free of panels and docks, the main screen first.
std::vector<sdlfront::Area> Screens() {
    std::vector<sdlfront::Area> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) screens.push_back({r.x, r.y, r.w, r.h});
    }
    return screens;
}

// SDL falls back to drivers that show nothing; a window there would run unseen forever.
bool NoDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

// A playback in the window follows its recording's pace `speed` times over, or as fast as it
// goes at 0, and takes no input but the window's closing.
int RunWindow(platform::Engine& engine, const std::string& font, bool verbose, replay::Session& session,
              replay::Playback* playback, int speed) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || NoDisplay()) {
        std::fprintf(stderr, "drevan: no display: use --headless (see --help)\n");
        return 1;
    }
    // A playback opens where it likes and leaves the player's place alone.
    sdlfront::WindowPlace place =
        sdlfront::OpeningPlace(playback ? std::nullopt : sdlfront::WindowPlace::Read(engine.prefs), Screens());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (place.maximised ? SDL_WINDOW_MAXIMIZED : 0) |
                         (place.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Drevan", place.area.x, place.area.y, place.area.w, place.area.h, flags);
    if (!window) {
        std::fprintf(stderr, "drevan: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SetWindowIcon(window);
    SDL_Renderer* sdl = CreateRenderer(window);
    if (!sdl) {
        std::fprintf(stderr, "drevan: cannot create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without it the game plays as well by the mouse and the keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine.log.Log(std::string("no game controllers: ") + SDL_GetError());
    {
        sdlfront::Renderer renderer(sdl, font);
        platform::PointerInput& input = session.input;
        sdlfront::Controllers controllers;
        Gamepad pad;
        WindowLayout layout(engine);
        bool exposed = true;  // the window's picture is lost and must be drawn again
        // The canvas follows the window's size in points and the player's scale.
        auto arrange = [&] {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            const scenes::Canvas canvas =
                layout.CanvasFor(static_cast<float>(w), static_cast<float>(h),
                                 scenes::UiScale::Read(engine.prefs, engine.uiScaleStart).percent);
            if (!playback && !(canvas == session.canvas))
                session.Apply({.kind = replay::Input::Kind::Canvas, .canvas = canvas});
            if (!layout.Update(session.canvas)) return;
            SetLogicalSize(sdl, session.canvas);
            renderer.textScale = session.canvas.textScale;
            exposed = true;
        };
        arrange();
        // The window's place as the player left it, neither full screen nor maximised.
        auto keepPlace = [&] {
            if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
                return;
            SDL_GetWindowPosition(window, &place.area.x, &place.area.y);
            SDL_GetWindowSize(window, &place.area.w, &place.area.h);
            // A window is opened by where its frame goes: kept so, it opens where it was, not a title bar lower.
            int top = 0, left = 0;
            if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
                place.area.x -= left;
                place.area.y -= top;
            }
        };
        auto toggleFullScreen = [&] {
            const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        };
        keepPlace();
        bool minimised = false;
        uint64_t shownPrint = 0;
        bool shownOnce = false;
        int waitMs = 0;
        Uint64 last = SDL_GetPerformanceCounter();
        double playedMs = 0;  // of the playback, at its pace
        const Uint64 playStart = SDL_GetTicks64();
        SDL_StartTextInput();
        while (!engine.quitRequested) {
            // The wait of a paused game is no game time, also in the frame that goes on.
            const bool pausedBefore = engine.Paused();
            SDL_Event e;
            const bool got = minimised ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, waitMs);
            for (bool more = got; more; more = SDL_PollEvent(&e)) {
                platform::Scene* scene = engine.scenes.Current();
                if (!scene) break;
                platform::UiObject& root = scene->root;
                using Kind = replay::Input::Kind;
                auto apply = [&](const replay::Input& in) {
                    if (!playback) session.Apply(in);
                };
                switch (e.type) {
                    case SDL_QUIT:
                        if (playback) engine.Quit();
                        apply({.kind = Kind::Quit});
                        break;
                    case SDL_WINDOWEVENT:
                        // The game stands still while the player is away from it.
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                            apply({.kind = Kind::Away});
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                            e.window.event == SDL_WINDOWEVENT_RESTORED)
                            apply({.kind = Kind::Back});
                        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
                        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                            e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                            minimised = false;
                            last = SDL_GetPerformanceCounter();
                        }
                        exposed = true;
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) arrange();
                        if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                            keepPlace();
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (e.button.button == SDL_BUTTON_LEFT)
                            apply({.kind = Kind::Down, .x = CanvasX(root, e.button.x), .y = CanvasY(root, e.button.y)});
                        break;
                    case SDL_MOUSEMOTION:
                        apply({.kind = Kind::Move, .x = CanvasX(root, e.motion.x), .y = CanvasY(root, e.motion.y)});
                        break;
                    case SDL_MOUSEWHEEL: {
                        int mx = 0, my = 0;
                        SDL_GetMouseState(&mx, &my);
                        const sdlfront::CanvasPoint at = sdlfront::MouseOnCanvas(sdl, root, mx, my);
                        const float turn = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                        apply({.kind = Kind::Wheel,
                               .x = at.x,
                               .y = at.y,
                               .notches = turn * static_cast<float>(e.wheel.y)});
                        break;
                    }
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.button == SDL_BUTTON_LEFT)
                            apply({.kind = Kind::Up, .x = CanvasX(root, e.button.x), .y = CanvasY(root, e.button.y)});
                        break;
                    case SDL_TEXTINPUT: apply({.kind = Kind::Text, .text = e.text.text}); break;
                    case SDL_KEYDOWN: {
                        // While a field is edited, its letters are typed, never shortcuts.
                        Key key;
                        const SDL_Keycode sym = e.key.keysym.sym;
                        if (sym == SDLK_F11 ||
                            ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
                            if (!e.key.repeat) toggleFullScreen();
                        } else if (e.key.keysym.sym == SDLK_ESCAPE) {
                            apply({.kind = Kind::Escape});
                        } else if (input.Focused() && e.key.keysym.sym == SDLK_BACKSPACE) {
                            apply({.kind = Kind::Backspace});
                        } else if (input.Focused() &&
                                   (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) {
                            apply({.kind = Kind::Enter});
                        } else if (GameKey(e.key.keysym, key)) {
                            apply({.kind = Kind::Key, .key = key});
                        }
                        break;
                    }
                    default:
                        if (!playback) controllers.Handle(e, pad);
                        break;
                }
            }
            if (minimised) continue;
            const Uint64 now = SDL_GetPerformanceCounter();
            const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
            last = now;
            pad.Advance(dt);
            for (const PadButton button : pad.TakePresses())
                session.Apply({.kind = replay::Input::Kind::Pad, .pad = button});
            if (playback) {
                float seconds = 0;
                if (!playback->Step(session, seconds)) break;
                playedMs += seconds * 1000.0 / std::max(speed, 1);
            } else {
                session.Apply(
                    {.kind = replay::Input::Kind::Frame, .x = pausedBefore && !engine.Paused() ? 0 : dt, .y = dt});
            }
            arrange();
            if (!engine.scenes.Current()) continue;
            platform::UiObject& root = engine.scenes.Current()->root;
            // The background walks in game time, so it stands still while the game is paused.
            renderer.Animate(root, engine.clock.deltaTime);
            const bool paused = engine.Paused();
            const bool walking = !paused && platform::Walking(root);
            // An edited field, else the button the keys have chosen.
            const platform::UiObject* focused = input.Focused() ? input.Focused() : session.keys.Focused(root);
            const uint64_t print = platform::Fingerprint(root, focused, sdlfront::CaretOn());
            const bool changed = print != shownPrint;
            if (changed || walking || exposed) {
                renderer.Draw(root, focused);
                SDL_RenderPresent(sdl);
                if (!shownOnce) {
                    if (verbose) std::fprintf(stderr, "drevan: first frame shown after %u ms\n", SDL_GetTicks());
                    // Only a window is heard; its sounds are made once the first frame is up,
                    // so making them never holds back the start.
                    engine.UseSound(sdlfront::OpenSound(engine.log));
                }
                shownOnce = true;
                shownPrint = print;
                exposed = false;
            }
            const bool caret = input.Focused() && input.Focused()->isInputField;
            double toCall =
                engine.delayed.Pending() && !paused ? std::max(0.0, engine.delayed.NextDue() - engine.clock.time) : -1;
            // A press waiting to be held wakes the window when the hold begins.
            if (const double hold = input.SecondsToHold(); hold >= 0)
                toCall = toCall < 0 ? hold : std::min(toCall, hold);
            // So does a direction held on the controller, to be pressed again.
            if (const double repeat = pad.SecondsToRepeat(); repeat >= 0)
                toCall = toCall < 0 ? repeat : std::min(toCall, repeat);
            waitMs = platform::WaitMs(changed || walking, toCall, caret, SDL_GetTicks());
            // A playback keeps its pace; as fast as it goes, it only lets the window breathe.
            if (playback)
                waitMs =
                    speed == 0 ? 0 : static_cast<int>(std::max(0.0, playedMs - double(SDL_GetTicks64() - playStart)));
        }
        SDL_StopTextInput();
        if (!playback) {
            const Uint32 shown = SDL_GetWindowFlags(window);
            place.fullScreen = (shown & SDL_WINDOW_FULLSCREEN) != 0;
            place.maximised = (shown & SDL_WINDOW_MAXIMIZED) != 0;
            place.Write(engine.prefs);
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine c = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!c.error.empty()) {
        std::fprintf(stderr, "drevan: %s\n%s", c.error.c_str(), CommandLineUsage());
        return 2;
    }
    if (c.help) {
        std::fputs(CommandLineUsage(), stdout);
        return 0;
    }
    if (!c.printTexts.empty()) return LManager::PrintTexts(c.printTexts, std::cout, std::cerr);
    std::optional<replay::Recording> played;
    if (!c.replay.empty()) {
        auto recording = replay::Load(c.replay);
        if (!recording) {
            std::fprintf(stderr, "drevan: %s\n", recording.error().c_str());
            return 2;
        }
        played = std::move(*recording);
    }

    platform::EngineOptions options = EngineOptionsFrom(c);
    if (played) {
        if (auto laid = replay::PlaybackOptions(*played, c.dataDir, options); !laid) {
            std::fprintf(stderr, "drevan: %s\n", laid.error().c_str());
            return 2;
        }
    }

    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "drevan: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // One game per data folder: a second one would write over the first one's saves.
    // Left empty, the folder is the default one, and the preferences stay in their own place.
    const std::string folder = options.dataDir.empty() ? platform::DataFolder::DefaultPath() : options.dataDir;
    // A folder that cannot be locked is not played in: a second game could write over it unseen.
    auto lock = platform::DataLock::Take(platform::DataFolder(folder));
    if (!lock) {
        const std::string line =
            lock.code() == EWOULDBLOCK
                ? "drevan: another Drevan is using the data folder " + folder
                : "drevan: cannot lock the data folder, so the game does not start: " + lock.error();
        std::fprintf(stderr, "%s\n", line.c_str());
        if (!c.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Drevan", line.c_str(), nullptr);
        TTF_Quit();
        SDL_Quit();
        return 1;
    }
    std::optional<replay::Recorder> recorder;
    if (!c.record.empty()) {
        auto started = replay::Recorder::Start(c.record, replay::StartOf(options, c.dev));
        if (!started) {
            std::fprintf(stderr, "drevan: %s\n", started.error().c_str());
            return 1;
        }
        recorder.emplace(std::move(*started));
    }

    int status;
    {
        platform::Engine engine(options);
        engine.files.UseLock(&*lock);
        const std::string font = c.font.empty() ? sdlfront::RememberedFont(engine.prefs) : c.font;
        if (font.empty()) std::fprintf(stderr, "drevan: no font found (try --font PATH); text is not drawn\n");
        Game game(engine);
        game.dev = played ? played->dev : c.dev;
        if (played) game.texts.systemLanguage = [language = played->language] { return language; };
        RegisterScenes(game);
        engine.scenes.LoadScene("Menu");
        engine.scenes.CarryOutLoad();
        replay::Session session(engine, recorder ? &*recorder : nullptr);
        std::optional<replay::Playback> playback;
        if (played) playback.emplace(*played);
        replay::Playback* plays = playback ? &*playback : nullptr;
        status = c.headless ? RunHeadless(engine, c, font, session, plays)
                            : RunWindow(engine, font, c.verbose, session, plays, c.replaySpeed);
    }
    if (recorder) recorder->Finish(folder);
    if (played && status == 0) status = replay::Report(*played, folder, std::cout);
    TTF_Quit();
    SDL_Quit();
    return status;
}
