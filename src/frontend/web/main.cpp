// drevan in a browser. The page (page/app.js) owns the canvas, the events, the sound's
// output and the browser's store behind the data folder (page/store.js); it calls in here for
// each frame and each event, and the game draws its tree through CanvasRenderer.
#include <emscripten.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/KeyBindings.h"
#include "app/Replay.h"
#include "app/Synth.h"
#include "frontend/web/CanvasRenderer.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/Engine.h"
#include "platform/Mixer.h"
#include "platform/Pacing.h"
#include "platform/PointerInput.h"
#include "platform/Preferences.h"
#include "platform/SystemLanguage.h"
#include "scenes/Arrangement.h"
#include "scenes/Scenes.h"
#include "scenes/WindowLayout.h"
#include "shell/LManager.h"

namespace {

// A finger's least target, in CSS pixels.
constexpr float kFingerCss = 48;

// The folder the page fills from the browser's store and copies back into it.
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
    if (Module["dvSyncStore"]) Module["dvSyncStore"]();
});

// A finger is the page's pointer: the help then tells the touches.
EM_JS(int, dv_touch_screen, (void), { return window.matchMedia('(pointer: coarse)').matches ? 1 : 0; });

// The reader's text size as the browser gives it, in percent of the usual 16 CSS pixels: the
// phone's own setting reaches the root's font where the browser passes it on.
EM_JS(int, dv_text_size, (void), {
    const px = parseFloat(getComputedStyle(document.documentElement).fontSize);
    return px > 0 ? Math.round(px * 100 / 16) : 100;
});

// The synthesised sounds, pulled by the page's audio output. A browser plays only once the
// player has touched the page; until then nothing is heard.
class WebSound : public platform::Mixer {
public:
    explicit WebSound(int sampleRate) : Mixer(sampleRate, synth::MakeSounds) {}
    bool Heard() const override { return heard; }
    bool heard = false;
    std::vector<float> samples;
};

// The silence before the sounds are made.
class NotHeardYet : public platform::SilentSound {
public:
    bool Heard() const override { return false; }
};

struct WebGame {
    explicit WebGame(double seed) : engine(Options(seed)), game(engine) {
        engine.UseSound(std::make_unique<NotHeardYet>());
        engine.files.onWritten = [] { dv_sync_store(); };
        // A page cannot close its own tab.
        engine.canQuit = false;
        engine.touch = dv_touch_screen() != 0;
        engine.uiScaleStart = dv_text_size();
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
    WebSound* sound = nullptr;  // the engine's, once it is made
    uint64_t shownPrint = 0;
    bool exposed = true;
    int outW = 0, outH = 0;
    scenes::Letterbox box;
    float ratio = 1;  // output pixels per CSS pixel
};

std::unique_ptr<WebGame> web;
std::string incomingTexts;

platform::UiObject* Root() {
    return web && web->engine.scenes.Current() ? &web->engine.scenes.Current()->root : nullptr;
}

// The game's key for a key of the page (KeyboardEvent.key); false for keys the game does not use.
bool GameKey(std::string k, bool shift, Key& key) {
    // clang-format off
    static const std::pair<const char*, Key> keys[] = {
        {"1", Key::One}, {"2", Key::Two}, {"3", Key::Three},    {" ", Key::Space},       {"Enter", Key::Enter},
        {"i", Key::I},   {"c", Key::C},   {"e", Key::E},        {"s", Key::S},           {"n", Key::N},
        {"p", Key::P},   {"F1", Key::F1}, {"?", Key::Question}, {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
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
EMSCRIPTEN_KEEPALIVE void drevan_start(double seed) {
    web.reset();
    web = std::make_unique<WebGame>(seed);
}

// The tab hands the store over to another: its game goes, leaving what it wrote in the folder.
EMSCRIPTEN_KEEPALIVE void drevan_stop() { web.reset(); }

// The language the game starts in with the folder's preferences ("en_US", "ru_RU"), whose
// texts the page fetches before the start.
EMSCRIPTEN_KEEPALIVE const char* drevan_language() {
    static std::string lang;
    const platform::Preferences prefs(std::string(kDataDir) + "/preferences", nullptr);
    lang = LManager::LanguageFor(prefs.GetString("Language"), platform::SystemLanguage());
    return lang.c_str();
}

// The page shown while the game is open in another tab: its message (0) and its button (1),
// in the language the game would start in, or the one the page has when that did not come.
EMSCRIPTEN_KEEPALIVE const char* drevan_elsewhere_text(int which) {
    static std::string out;
    std::string lang = drevan_language();
    if (LManager::TextFile(lang).empty()) lang = lang == "ru_RU" ? "en_US" : "ru_RU";
    out = LManager::Text(lang, "UiText", which == 0 ? text::kOpenElsewhere : text::kPlayHere);
    return out.c_str();
}

// A language's text file as the page fetched it: drevan_texts_room(size) gives the place
// its bytes are copied to, then drevan_texts(lang) hands them in.
EMSCRIPTEN_KEEPALIVE char* drevan_texts_room(int size) {
    incomingTexts.assign(static_cast<size_t>(size > 0 ? size : 0), '\0');
    return incomingTexts.data();
}

// The language the player chose whose file the page has not handed in; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* drevan_texts_wanted() {
    const LManager* texts = web ? LManager::Registered(web->game) : nullptr;
    return texts && LManager::TextFile(texts->CLanguage).empty() ? texts->CLanguage.c_str() : "";
}

EMSCRIPTEN_KEEPALIVE void drevan_texts(const char* lang) {
    LManager::Provide(lang, std::move(incomingTexts));
    incomingTexts.clear();
    // The player chose this language before its file came: the menu is built again in it.
    if (!web) return;
    const LManager* texts = LManager::Registered(web->game);
    platform::Scene* scene = web->engine.scenes.Current();
    if (texts && texts->CLanguage == lang && scene && scene->Name() == "Menu") web->engine.scenes.LoadScene("Menu");
}

// One frame of `seconds` on a page of cssW x cssH CSS pixels at `ratio` output pixels each.
// Gives 1 when it drew.
EMSCRIPTEN_KEEPALIVE int drevan_frame(double seconds, double cssW, double cssH, double ratio) {
    if (!web) return 0;
    platform::Engine& engine = web->engine;
    const bool pausedBefore = engine.Paused();
    const float dt = static_cast<float>(seconds);
    web->session.Apply({.kind = replay::Input::Kind::Frame, .x = pausedBefore && !engine.Paused() ? 0 : dt, .y = dt});
    const scenes::Canvas canvas =
        web->layout->CanvasFor(static_cast<float>(cssW), static_cast<float>(cssH),
                               scenes::UiScale::Read(engine.prefs, engine.uiScaleStart).percent);
    const int outW = static_cast<int>(cssW * ratio + 0.5), outH = static_cast<int>(cssH * ratio + 0.5);
    if (web->layout->Update(canvas) || outW != web->outW || outH != web->outH) {
        web->outW = outW;
        web->outH = outH;
        web->ratio = static_cast<float>(ratio);
        web->box = scenes::LetterboxFor(static_cast<float>(outW), static_cast<float>(outH), canvas);
        web->renderer.textScale = canvas.textScale;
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
    // A picture that walks is drawn anyway, so its digest is not worked out; the first
    // still frame after it then draws once more.
    const uint64_t print = walking || web->exposed ? 0 : platform::Fingerprint(*root, focused, caret);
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

// The browser took the finger away (a call, the notification shade): what it dragged goes back.
EMSCRIPTEN_KEEPALIVE void drevan_pointer_cancel() {
    if (web) web->session.input.Cancel();
}

// The browser's back button or gesture: the topmost panel closes, else the game pauses. A
// paused game stays paused, so going back never leaves the game by accident.
EMSCRIPTEN_KEEPALIVE void drevan_back() {
    platform::UiObject* root = Root();
    if (!root) return;
    const platform::UiObject* close = platform::TopmostClose(*root);
    if (close && close->name == "PauseClose" && !web->session.input.Focused()) return;
    web->session.Apply({.kind = replay::Input::Kind::Escape});
}

// The wheel turned by `notches` (positive away from the player) over CSS pixels from the
// canvas's top left.
EMSCRIPTEN_KEEPALIVE void drevan_wheel(double cssX, double cssY, double notches) {
    platform::UiObject* root = Root();
    if (!root) return;
    const float x = scenes::CanvasX(*root, web->box.LogicalX(static_cast<float>(cssX) * web->ratio));
    const float y = scenes::CanvasY(*root, web->box.LogicalY(static_cast<float>(cssY) * web->ratio));
    web->session.Apply({.kind = replay::Input::Kind::Wheel, .x = x, .y = y, .notches = static_cast<float>(notches)});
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

// The edited field's text, which the page mirrors for the phone's keyboard to edit.
EMSCRIPTEN_KEEPALIVE const char* drevan_field_text() {
    const platform::UiObject* field = web ? web->session.input.Focused() : nullptr;
    return field ? field->text.c_str() : "";
}

// Makes the sounds for the page's output at `sampleRate`; they are heard once drevan_sound_heard says so.
EMSCRIPTEN_KEEPALIVE void drevan_sound_start(int sampleRate) {
    if (!web) return;
    auto sound = std::make_unique<WebSound>(sampleRate);
    web->sound = sound.get();
    web->engine.UseSound(std::move(sound));
}

// The page's output plays (1) or is held (0): before the first touch, and while the page is hidden.
EMSCRIPTEN_KEEPALIVE void drevan_sound_heard(int heard) {
    if (web && web->sound) web->sound->heard = heard != 0;
}

// The next `frames` mono samples for the page's output; null before the sounds are made.
EMSCRIPTEN_KEEPALIVE const float* drevan_sound_mix(int frames) {
    if (!web || !web->sound || frames <= 0) return nullptr;
    WebSound& sound = *web->sound;
    sound.samples.resize(static_cast<size_t>(frames));
    sound.Mix(sound.samples.data(), frames);
    return sound.samples.data();
}

// The page is hidden (1) or shown again (0): the game stands still while the player is away.
EMSCRIPTEN_KEEPALIVE void drevan_away(int away) {
    if (!web) return;
    web->session.Apply({.kind = away ? replay::Input::Kind::Away : replay::Input::Kind::Back});
    web->exposed = true;
}

// Where an object of the shown scene is and what it says, as JSON, for the browser test
// that taps by name: {"shown", "x", "y" (its centre in CSS pixels), "text", "placeholder", "children"}.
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
          ",\"placeholder\":" + quoted(o->placeholder) + ",\"children\":[";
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
