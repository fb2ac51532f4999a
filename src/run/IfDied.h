#pragma once
// The death panel's button: back to the menu.
#include "platform/Component.h"

struct Game;

class IfDied : public platform::Component {
public:
    explicit IfDied(Game& game);

    void YouDied();

private:
    Game& game_;
};
