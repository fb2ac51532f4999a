#pragma once
// The engine services one game process runs on. Owns no game state: that lives in the
// scenes' components and in the application context above this layer.
#include <memory>
#include <string>

#include "platform/DataFolder.h"
#include "platform/DebugLog.h"
#include "platform/DelayedCalls.h"
#include "platform/FrameClock.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/RewardedVideo.h"
#include "platform/SaveWriter.h"
#include "platform/Scene.h"
#include "platform/Sound.h"

namespace platform {

struct EngineOptions {
    std::string dataDir;       // empty: the default private data folder
    std::string prefsPath;     // empty: "preferences" in dataDir when given, else the default file
    bool memoryPrefs = false;  // keep preferences in memory only (tests)
    uint64_t seed = 0;
    bool verbose = false;
    // The rewarded video finishes at once, without its countdown (headless runs).
    bool skipVideoCountdown = false;
    // Leaving a scene waits until the files are on disk. Off: the writer goes on behind the
    // next scene (the simulator, which reads the files through the engine only).
    bool flushOnSceneLeft = true;
    // The files are written by a thread of their own; off, at once on the game thread (the browser).
    bool backgroundWrites = true;
    // The game's files are synced to the disk as they are replaced (see DataFolder::sync).
    bool syncWrites = true;
};

class Engine {
public:
    // `random` replaces the seeded source (tests pass a scripted one).
    Engine(const EngineOptions& options, std::unique_ptr<Random> random = nullptr);

    DebugLog log;
    FrameClock clock;
    DelayedCalls delayed;
    DataFolder data;
    // The game's files go through this writer: written off the game thread, read back
    // as last written. Flushed when a scene is left (unless the options say not) and when
    // the engine goes.
    SaveWriter files;
    Preferences prefs;
    SceneManager scenes;
    Random& random() { return *random_; }
    // For what only looks random; never decides an outcome.
    SeededRandom cosmetic;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<RewardedVideo> video;
    // Silent until the front end hands in one that is heard.
    std::unique_ptr<Sound> sound;
    // Takes `heard` in place of the silence, with the player's stored mute and volume.
    void UseSound(std::unique_ptr<Sound> heard);

    // One frame: time advances, the scene's frame steps run, then the delayed calls that
    // are due, then a requested scene load.
    void Frame(float seconds);

    // The player is away from the window (it lost focus or was minimised); the front end says so.
    bool away = false;
    // The game stands still while the player is away or the scene shows one of its pausing
    // panels: a frame then passes no game time and runs no delayed call, while the scene
    // still takes presses, runs its frame steps and is drawn.
    bool Paused();
    // Runs `call` once, between frames, after `seconds` of game time.
    void Invoke(float seconds, std::function<void()> call);

    void Quit() { quitRequested = true; }
    bool quitRequested = false;
    // What the front end is, set before the first scene. A browser page cannot close itself,
    // so it offers no Exit; a touch screen is explained by its touches, not by keys.
    bool canQuit = true;
    bool touch = false;
    // The interface scale until the player picks one: the phone's own text size, where the
    // front end can read it.
    int uiScaleStart = 100;

private:
    std::unique_ptr<Random> random_;
};

}  // namespace platform
