#pragma once
// The game scene's start: labels the interface, restores the run or begins a new one,
// and shows the floor's tint.
#include <array>

#include "platform/Component.h"

struct Game;
class PlayerPoints;
class PlayerSkills;
class PlayerActions;
class Techniques;
class EvoScript;
class ZloiScript;
class Inventory;
class SaveSerial;

namespace platform {
class UiObject;
}

class NewGame : public platform::Component {
public:
    explicit NewGame(Game& game);

    // Runs StartNew.
    void Awake() override;
    void StartNew();

    // References, supplied by the scene.
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    PlayerActions* PA = nullptr;
    Techniques* Tech = nullptr;
    EvoScript* ES = nullptr;
    ZloiScript* ZS = nullptr;
    ::Inventory* Inventory = nullptr;
    SaveSerial* SS = nullptr;

    // Labels; a target the scene does not have yet is left null.
    std::array<platform::UiObject*, 13> DText{};
    platform::UiObject* ReadButtonText = nullptr;
    std::array<platform::UiObject*, 3> CardText{};
    std::array<platform::UiObject*, 25> CardGameRulesText{};

private:
    Game& game;
};
