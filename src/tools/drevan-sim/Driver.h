#pragma once
// The player's hands for the simulator: presses and drags at the places where objects are
// drawn, through the same pointer input the window uses. What covers an object takes the
// press, as on the screen.
#include "platform/PointerInput.h"
#include "platform/UiObject.h"

namespace platform {
class Engine;
}

class Driver {
public:
    explicit Driver(platform::Engine& engine) : engine_(engine) {}

    // Presses at the centre of `object`; whatever is drawn over it there takes the press.
    void Press(platform::UiObject& object);
    // Drags `item` from its centre onto the centre of `target`.
    void Drag(platform::UiObject& item, platform::UiObject& target);
    // The scene's object named `name` when it is shown in the hierarchy; null otherwise.
    platform::UiObject* Shown(const char* name);
    // Must follow every change of scene.
    void SceneChanged() { pointer_.Reset(); }

private:
    platform::UiObject& Root();

    platform::Engine& engine_;
    platform::PointerInput pointer_;
};
