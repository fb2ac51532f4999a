#pragma once
// The game scene's start: labels the interface, begins a new run (a saved run cannot be
// restored yet) and shows the floor's tint.
#include <array>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class PlayerPoints;
class PlayerSkills;
class PlayerActions;
class Techniques;
class EvoScript;
class ZloiScript;
class Inventory;
class SaveSerial;
class Resume;
class Tutorial;

namespace platform {
class UiObject;
}

class NewGame : public platform::Component {
public:
    explicit NewGame(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Runs StartNew.
    void Awake() override;
    void StartNew();
    // The new run: the hero's power and starting items, the first offer of ways, the
    // first-run bonus and the tutorial; SaveSerial.StartNewGame runs it when there is no run
    // to restore.
    void NewRun();

    // References, supplied by the scene.
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    PlayerActions* PA = nullptr;
    Techniques* Tech = nullptr;
    EvoScript* ES = nullptr;
    ZloiScript* ZS = nullptr;
    ::Inventory* Inventory = nullptr;
    SaveSerial* SS = nullptr;
    ::Resume* ResumeS = nullptr;
    ::Tutorial* Tutorial = nullptr;

    // Labels; a target the scene does not have yet is left null.
    std::array<platform::UiObject*, 13> DText{};
    platform::UiObject* ReadButtonText = nullptr;
    // The card game's card names, and the labels of its rules and rules button.
    std::array<platform::UiObject*, 3> CardText{};
    std::array<platform::UiObject*, 27> CardGameRulesText{};

private:
    Game& game_;
};
