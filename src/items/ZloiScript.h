#pragma once
// The evil shop: goods and services bought with evil points.
#include "platform/Component.h"

struct Game;

class ZloiScript : public platform::Component {
public:
    explicit ZloiScript(Game& game);

    // Draws a new stock.
    void UpdateEvilShop();

private:
    Game& game;
};
