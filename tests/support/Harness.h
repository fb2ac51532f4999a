#pragma once
// Headless play for tests: a real engine with a temporary data folder, a scripted or
// seeded random source, frames at a chosen rate, and the player's presses and drags.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Engine.h"

namespace testing_support {

// A folder below the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class Harness {
public:
    using Builder = std::function<void(platform::Scene&, Game&)>;

    // scripted: the game's draws come from Script(); otherwise from a source seeded with `seed`.
    struct Options {
        bool scripted = false;
        uint64_t seed = 1;
        std::string dataDir;  // empty: a fresh temporary folder
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();

    // Registers the game's scenes and loads one of them.
    void LoadGameScene(const std::string& name);
    // Registers `builder` under `name` and loads it.
    void Load(const std::string& name, Builder builder);

    // Advances `seconds` of time in frames of 1/fps seconds (the last one shorter).
    void Advance(float seconds, float fps = 60);
    void Frame(float seconds);

    // Presses a button: runs its bound actions only when it is shown in the hierarchy and
    // accepts presses. Gives whether it ran. Fails the test when there is no such object.
    bool Press(const std::string& objectName);
    bool Press(platform::UiObject& object);
    // Drags `item` onto `target`: begin drag, drag, drop on the target, end drag.
    void Drag(platform::UiObject& item, platform::UiObject& target);

    platform::UiObject& Object(const std::string& objectName);
    platform::UiObject* Find(const std::string& objectName);
    platform::Scene& Scene();

    platform::ScriptedRandom& Script();
    platform::Engine& Engine() { return *engine_; }
    Game& GameContext() { return *game_; }
    // After the pending writes, so the lines of finished saves are among them.
    const std::vector<std::string>& DebugLines() const {
        engine_->files.Flush();
        return engine_->log.Lines();
    }
    // Clears them after the pending writes, so no earlier save's line comes in later.
    void ClearDebugLines() {
        engine_->files.Flush();
        engine_->log.Clear();
    }
    const std::string& DataDir() const;

private:
    std::unique_ptr<TempDir> temp_;
    std::string dataDir_;
    platform::ScriptedRandom* script_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<Game> game_;
};

}  // namespace testing_support
