#pragma once
// The evil shop, which will sell goods and services for evil points; it has no stock yet, so
// drawing one changes nothing.
#include "platform/Component.h"

struct Game;

class ZloiScript : public platform::Component {
public:
    explicit ZloiScript(Game& game);

    // Draws a new stock.
    void UpdateEvilShop();

private:
    Game& game_;
};
