#pragma once
// The player's hands for the simulator: presses and drags at the places where objects are
// drawn, through the same pointer input the window uses. What covers an object takes the
// press, as on the screen.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/PointerInput.h"
#include "platform/UiObject.h"

namespace platform {
class Engine;
class Scene;
}  // namespace platform

class Driver {
public:
    explicit Driver(platform::Engine& engine);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Presses at the centre of `object`; whatever is drawn over it there takes the press.
    void Press(platform::UiObject& object);
    // Drags `item` from its centre onto the centre of `target`.
    void Drag(platform::UiObject& item, platform::UiObject& target);
    // The scene's object named `name` when it is shown in the hierarchy; null otherwise.
    platform::UiObject* Shown(const std::string& name);
    // The same for a string literal, remembered by its address for the scene.
    platform::UiObject* Shown(const char* literal);
    // The scene's object named `name`, shown or not; null when the scene has none.
    platform::UiObject* Named(const std::string& name);
    // The same for a string literal, remembered by its address for the scene.
    platform::UiObject* Named(const char* literal);
    // Counts the scenes left: what was found in a scene is stale once this moves on.
    uint64_t ScenesLeft() const { return scenesLeft_; }
    // Must follow every change of scene.
    void SceneChanged() { pointer_.Reset(); }

private:
    platform::UiObject& Root();
    // Forgets the literals looked up once the scene has been left.
    void Refresh();
    static size_t Home(const char* literal);
    // Named's lookup past the literal's home slot, and its first lookup in the scene.
    platform::UiObject* Index(platform::Scene& scene, const char* literal);

    platform::Engine& engine_;
    platform::PointerInput pointer_;
    std::function<void()> engineLeft_;  // the engine's own step when a scene is left
    uint64_t scenesLeft_ = 0;
    // The literals looked up, by their address, open addressing: the bot asks for a few
    // dozen names thousands of times a run.
    struct Literal {
        const char* name = nullptr;
        platform::UiObject* object = nullptr;
    };
    std::array<Literal, 256> literals_{};
    uint64_t indexedAt_ = UINT64_MAX;
};
