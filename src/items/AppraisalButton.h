#pragma once
// Drop target: the appraisal button. Appraising is not built yet: a dropped item goes back
// to its slot.
#include "platform/Component.h"

struct Game;

namespace platform {
class UiObject;
}

class AppraisalButton : public platform::Component {
public:
    explicit AppraisalButton(Game& game);

    // Drop handler: `dragged` is the object being dragged.
    void OnDrop(platform::UiObject& dragged);

private:
    Game& game_;
};
