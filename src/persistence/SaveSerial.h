#pragma once
// The run's save. The run's own file is not written yet: a save point writes the profile,
// and every start of the game scene begins a new run.
#include <cstdint>

#include "platform/Component.h"

struct Game;
class CardGame;
class PlayerPoints;
class PlayerSkills;
class PlayerActions;
class Techniques;
class Tutorial;
class ZloiScript;
class Inventory;
class Resume;
class NewGame;

class SaveSerial : public platform::Component {
public:
    explicit SaveSerial(Game& game);

    void SaveGame();
    void LoadGame();
    // No run to restore: the new run of NewGame.
    void StartNewGame();
    // Deletes the run save.
    void ResetData();

    // References, supplied by the scene.
    ::CardGame* CardGame = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    PlayerActions* PA = nullptr;
    Techniques* Tech = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ZloiScript* ZS = nullptr;
    ::Inventory* Inventory = nullptr;
    ::Resume* Resume = nullptr;
    NewGame* NG = nullptr;

    int32_t RRR = 0;  // number of starting food items, drawn by the new run

private:
    Game& game_;
};
