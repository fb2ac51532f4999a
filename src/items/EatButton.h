#pragma once
// Drop target: the hero's mouth. Eating is not built yet: a dropped item goes back to its slot.
#include "platform/Component.h"

struct Game;

namespace platform {
class UiObject;
}

class EatButton : public platform::Component {
public:
    explicit EatButton(Game& game);

    // Drop handler: `dragged` is the object being dragged.
    void OnDrop(platform::UiObject& dragged);

private:
    Game& game_;
};
