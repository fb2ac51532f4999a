// drevan in a browser. The page (shell.html) owns the canvas, the events and the browser's
// store behind the data folder; it calls in here for each frame and each event, and the
// game draws its tree through CanvasRenderer.
#include <emscripten.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "frontend/web/CanvasRenderer.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "platform/Pacing.h"
#include "platform/PointerInput.h"
#include "scenes/Arrangement.h"
#include "scenes/Scenes.h"
#include "scenes/WindowLayout.h"
#include "shell/KeyBindings.h"
#include "shell/Replay.h"

namespace {

// A finger's least target, in CSS pixels.
constexpr float kFingerCss = 48;

// The folder the page mounts the browser's store at.
constexpr const char* kDataDir = "/data";

platform::EngineOptions Options(double seed) {
    platform::EngineOptions o;
    o.dataDir = kDataDir;
    o.seed = static_cast<uint64_t>(seed);
    // Threads would need cross-origin isolation: the files are written at once.
    o.backgroundWrites = false;
    return o;
}

// Copies the folder into the browser's store; the page reports back through drevan_store_synced.
EM_JS(void, dv_sync_store, (void), {
    if (Module.dvSyncStore) Module.dvSyncStore();
});

struct WebGame {
    explicit WebGame(double seed) : engine(Options(seed)), game(engine) {
        engine.files.onWritten = [] { dv_sync_store(); };
        RegisterScenes(game);
        engine.scenes.LoadScene("Menu");
        engine.scenes.CarryOutLoad();
        layout.emplace(engine);
    }
    platform::Engine engine;
    Game game;
    std::optional<scenes::WindowLayout> layout;
    // The events go to the game as the desktop's do (nothing is recorded here).
    replay::Session session{engine, nullptr};
    webfront::CanvasRenderer renderer;
    uint64_t shownPrint = 0;
    bool exposed = true;
    int outW = 0, outH = 0;
    scenes::Letterbox box;
    float ratio = 1;  // output pixels per CSS pixel
};

std::unique_ptr<WebGame> web;

platform::UiObject* Root() {
    return web && web->engine.scenes.Current() ? &web->engine.scenes.Current()->root : nullptr;
}

// The game's key for a key of the page (KeyboardEvent.key); false for keys the game does not use.
bool GameKey(std::string k, bool shift, Key& key) {
    // clang-format off
    static const std::pair<const char*, Key> keys[] = {
        {"1", Key::One}, {"2", Key::Two}, {"3", Key::Three},   {" ", Key::Space}, {"Enter", Key::Enter},
        {"i", Key::I},   {"c", Key::C},   {"e", Key::E},       {"s", Key::S},     {"n", Key::N},
        {"p", Key::P},   {"F1", Key::F1}, {"?", Key::Question},
        {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}};
    // clang-format on
    if (k == "Tab") {
        key = shift ? Key::BackTab : Key::Tab;
        return true;
    }
    // A letter is its key with Shift too.
    if (k.size() == 1) k[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(k[0])));
    for (const auto& [name, game] : keys)
        if (k == name) {
            key = game;
            return true;
        }
    return false;
}

}  // namespace

extern "C" {

// Starts the game once the page has loaded the store and the font.
EMSCRIPTEN_KEEPALIVE void drevan_start(double seed) { web = std::make_unique<WebGame>(seed); }

// One frame of `seconds` on a page of cssW x cssH CSS pixels at `ratio` output pixels each.
// Gives 1 when it drew.
EMSCRIPTEN_KEEPALIVE int drevan_frame(double seconds, double cssW, double cssH, double ratio) {
    if (!web) return 0;
    platform::Engine& engine = web->engine;
    const bool pausedBefore = engine.Paused();
    const float dt = static_cast<float>(seconds);
    web->session.Apply({.kind = replay::Input::Kind::Frame, .x = pausedBefore && !engine.Paused() ? 0 : dt, .y = dt});
    const scenes::Canvas canvas = scenes::CanvasFor(static_cast<float>(cssW), static_cast<float>(cssH),
                                                    scenes::UiScale::Read(engine.prefs).percent);
    const int outW = static_cast<int>(cssW * ratio + 0.5), outH = static_cast<int>(cssH * ratio + 0.5);
    if (web->layout->Update(canvas) || outW != web->outW || outH != web->outH) {
        web->outW = outW;
        web->outH = outH;
        web->ratio = static_cast<float>(ratio);
        web->box = scenes::LetterboxFor(static_cast<float>(outW), static_cast<float>(outH), canvas);
        web->session.input.minHitSize = kFingerCss * web->ratio / web->box.scale;
        web->exposed = true;
    }
    platform::UiObject* root = Root();
    if (!root) return 0;
    web->renderer.Animate(*root, engine.clock.deltaTime);
    const bool walking = !engine.Paused() && platform::Walking(*root);
    const platform::PointerInput& input = web->session.input;
    const platform::UiObject* focused = input.Focused() ? input.Focused() : web->session.keys.Focused(*root);
    const bool caret = (static_cast<long long>(emscripten_get_now()) / 500) % 2 == 0;
    const uint64_t print = platform::Fingerprint(*root, focused, caret);
    if (print == web->shownPrint && !walking && !web->exposed) return 0;
    web->renderer.Draw(*root, focused, web->outW, web->outH, web->box);
    web->shownPrint = print;
    web->exposed = false;
    return 1;
}

// A pointer went down (0), moved (1) or up (2) at CSS pixels from the canvas's top left.
EMSCRIPTEN_KEEPALIVE void drevan_pointer(int phase, double cssX, double cssY) {
    platform::UiObject* root = Root();
    if (!root) return;
    const float x = scenes::CanvasX(*root, web->box.LogicalX(static_cast<float>(cssX) * web->ratio));
    const float y = scenes::CanvasY(*root, web->box.LogicalY(static_cast<float>(cssY) * web->ratio));
    using Kind = replay::Input::Kind;
    web->session.Apply({.kind = phase == 0 ? Kind::Down : phase == 1 ? Kind::Move : Kind::Up, .x = x, .y = y});
}

// A key of the page (KeyboardEvent.key). Gives 1 when the game took it.
EMSCRIPTEN_KEEPALIVE int drevan_key(const char* name, int shift) {
    platform::UiObject* root = Root();
    if (!root) return 0;
    const std::string k = name;
    replay::Session& session = web->session;
    using Kind = replay::Input::Kind;
    // While a field is edited, its letters are typed, never shortcuts; only Tab leaves it.
    const bool editing = session.input.Focused() != nullptr;
    if (k == "Escape") return session.Apply({.kind = Kind::Escape});
    if (editing && k == "Backspace") return session.Apply({.kind = Kind::Backspace});
    if (editing && k == "Enter") return session.Apply({.kind = Kind::Enter});
    if (editing && k != "Tab") return 0;
    Key key;
    return GameKey(k, shift != 0, key) && session.Apply({.kind = Kind::Key, .key = key}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void drevan_text(const char* utf8) {
    if (web) web->session.Apply({.kind = replay::Input::Kind::Text, .text = utf8});
}

// Whether a field takes typed text now: the page then shows the phone's keyboard.
EMSCRIPTEN_KEEPALIVE int drevan_editing() { return web && web->session.input.Focused() ? 1 : 0; }

// The page is hidden (1) or shown again (0): the game stands still while the player is away.
EMSCRIPTEN_KEEPALIVE void drevan_away(int away) {
    if (!web) return;
    web->session.Apply({.kind = away ? replay::Input::Kind::Away : replay::Input::Kind::Back});
    web->exposed = true;
}

// Where an object of the shown scene is and what it says, as JSON, for the browser test
// that taps by name: {"shown", "x", "y" (its centre in CSS pixels), "text", "children"}.
EMSCRIPTEN_KEEPALIVE const char* drevan_probe(const char* name) {
    static std::string out;
    platform::UiObject* root = Root();
    platform::UiObject* o = root ? root->Find(name) : nullptr;
    if (!o) return "null";
    float x = root->rect.w / 2, y = root->rect.h / 2;
    bool shown = true;
    for (const platform::UiObject* p = o; p; p = p->parent()) {
        shown = shown && p->activeSelf;
        x += p->rect.x;
        y -= p->rect.y;
    }
    auto quoted = [](const std::string& s) {
        std::string q = "\"";
        for (char c : s) {
            if (c == '"' || c == '\\') q += '\\';
            if (c == '\n') q += "\\n";
            else if (static_cast<unsigned char>(c) >= 0x20) q += c;
        }
        return q + '"';
    };
    out = "{\"shown\":" + std::string(shown ? "true" : "false") +
          ",\"x\":" + std::to_string((web->box.x + x * web->box.scale) / web->ratio) +
          ",\"y\":" + std::to_string((web->box.y + y * web->box.scale) / web->ratio) + ",\"text\":" + quoted(o->text) +
          ",\"children\":[";
    for (size_t i = 0; i < o->children().size(); ++i) out += (i ? "," : "") + quoted(o->children()[i]->name);
    out += "]}";
    return out.c_str();
}

// The browser's store took the folder (1) or refused it (0; 2 when it is full).
EMSCRIPTEN_KEEPALIVE void drevan_store_synced(int result) {
    if (!web) return;
    using Kind = platform::WriteProblem::Kind;
    if (result == 1) web->engine.files.SetStoreProblem(std::nullopt);
    else
        web->engine.files.SetStoreProblem(
            platform::WriteProblem{"store", result == 2 ? Kind::kDiskFull : Kind::kOther, "the browser's store"});
}
}
