#pragma once
// The death panel's button: back to the menu.
#include "platform/Component.h"

struct Game;
struct SceneContext;

class IfDied : public platform::Component {
public:
    explicit IfDied(SceneContext& c);

    void YouDied();

private:
    Game& game_;
};
