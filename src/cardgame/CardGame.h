#pragma once
// The guardians' card game, which is to settle a guardian fight at one life. The game itself
// is not built yet: StartCardGame does nothing, and UpdateCardGame settles a decided result.
#include <cstdint>

#include "platform/Component.h"

struct Game;
class PlayerActions;
class SaveSerial;

class CardGame : public platform::Component {
public:
    explicit CardGame(Game& game);

    void StartCardGame();
    // Shows the hands and settles a decided game: a win descends, a loss ends the run.
    void UpdateCardGame();
    // The guardian is beaten: it stays beaten (the first four) and the hero goes down.
    void YouWin();

    // References, supplied by the scene.
    PlayerActions* PA = nullptr;
    SaveSerial* SS = nullptr;

    // 0 undecided, 1 won, -1 lost.
    int32_t CardGameResult = 0;
    // The guardian played against, 1 to 5.
    int32_t CurrentBoss = 0;

private:
    Game& game_;
};
