#pragma once
// The ten techniques, five parts each, learned at random from ability tablets. Their levels
// drive chance and power effects across the run; the techniques page shows the parts.
#include <array>
#include <cstdint>
#include <string>

#include "game/Codes.h"
#include "platform/Component.h"

struct Game;
struct SceneContext;
class PlayerSkills;
class PlayerActions;

namespace platform {
class UiObject;
}

class Techniques : public platform::Component {
public:
    explicit Techniques(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Teaches one random part; eating an ability tablet calls it.
    void ReadAbilityBook();
    // Recomputes the levels from the learned parts and redraws the techniques page.
    void UpdatePlayerAbilities();

    // Descriptions of the techniques, by the Appraisal grade.
    void ShowSMastery();
    void ShowDSteps();
    void ShowAEyes();
    void ShowIFrame();
    void ShowAPower();
    void ShowDSmirk();
    void ShowSControl();
    void ShowEAlertness();
    void ShowISoul();
    void ShowKWill();

    // References, supplied by the scene.
    PlayerSkills* PS = nullptr;
    PlayerActions* PA = nullptr;
    platform::UiObject* DText = nullptr;

    // Self control fired: insanity and obsession do not force a way.
    bool SControl = false;
    // Child 0 of each window is its name, children 1..5 the markers of parts 0..4.
    std::array<platform::UiObject*, technique::kCount> AbilityWindows{};
    // Level 0..5 of each technique, derived from MyTec.
    std::array<int32_t, technique::kCount> Abilities{};
    // Marker pictures: [3] a part that counts, [1] a part learned past a gap.
    std::array<std::string, 4> ASymbol;
    // MyTec[i][k]: part k of technique i is learned.
    std::array<std::array<bool, 5>, technique::kCount> MyTec{};

private:
    // Writes the description of technique i into DText.
    void ShowTechnique(int i);

    Game& game_;
};
