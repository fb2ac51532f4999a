#pragma once
// The developer shortcuts of the game scene (drevan --dev only): fill the hero's resources,
// jump to just before a guardian's descent, or forget the beaten guardians and the run.
#include <cstdint>

#include "platform/Component.h"

struct Game;
class PlayerActions;
class PlayerPoints;
class SaveSerial;

class Cheats : public platform::Component {
public:
    explicit Cheats(Game& game);

    // Ten deaths in the profile, a million gens and a million knowledge.
    void DGE();
    // The round ends with the descent from the guardian's floor (9, 19, ... 49): in TLcheats
    // seconds, or in 2 for a short jump, whose floor shown stays until then.
    void GoTo10();
    void GoTo20();
    void GoTo30();
    void GoTo40();
    void GoTo50();
    // Every guardian unbeaten, the run save gone, back to the menu.
    void ClearProgress();

    // References, supplied by the scene.
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    SaveSerial* SS = nullptr;

    // The round's seconds left after a jump.
    float TLcheats = 10;

private:
    void JumpTo(int32_t g);
    void Jump(float level);
    void ShortJump(float level);

    Game& game_;
};
