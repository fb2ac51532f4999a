#pragma once
// The guardians' card game, which settles a guardian fight at one life.
#include <cstdint>

#include "platform/Component.h"

struct Game;

class CardGame : public platform::Component {
public:
    explicit CardGame(Game& game);

    void StartCardGame();

    // The guardian played against, 1 to 5.
    int32_t CurrentBoss = 0;

private:
    Game& game;
};
