#pragma once
// Drop target: the discard button. An item dropped on it is thrown away; the Froggy may
// thank the hero for its freedom, and the Scary skull curses whoever lets it go.
#include "platform/Component.h"

struct Game;
struct SceneContext;
class PlayerActions;
class PlayerPoints;
class Techniques;
class Inventory;

namespace platform {
class UiObject;
}

class RemoveButton : public platform::Component {
public:
    explicit RemoveButton(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Drop handler: `dragged` is the object being dragged.
    void OnDrop(platform::UiObject& dragged);

    // References, supplied by the scene.
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    Techniques* Tech = nullptr;
    ::Inventory* Inventory = nullptr;

    // The last gain of the Froggy's reward.
    float S = 0;

private:
    void FroggyReward();
    void EvilCurse();
    // A gain of up to `max` times `multiplier`, times a draw from 1 to 5.
    float Gain(float max, float multiplier);

    Game& game_;
};
