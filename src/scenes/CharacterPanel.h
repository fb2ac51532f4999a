#pragma once
// The character screen of the game scene: the skills page and the techniques page with
// their descriptions, and the information panel; the growth components wired to them.
#include <array>
#include <span>

#include "scenes/Layout.h"

struct Game;
class PlayerPoints;
class PlayerSkills;
class Techniques;
class PlusButton;
class SActive;

namespace platform {
class Scene;
class UiObject;
}  // namespace platform

// What the rest of the scene wires to: the components, and the labels that the scene's
// start relabels.
struct CharacterParts {
    std::array<PlusButton*, 10> Plus{};
    SActive* Pages = nullptr;
    platform::UiObject* Panel = nullptr;
    platform::UiObject* SkillsTitle = nullptr;       // "Skills"
    platform::UiObject* SkillsDescTitle = nullptr;   // "Description"
    platform::UiObject* InfoTitle = nullptr;         // "Appraisal"
    platform::UiObject* Knowledge = nullptr;         // "Knowledge: "
    platform::UiObject* AbilitiesTitle = nullptr;    // "Abilities"
    platform::UiObject* AbilityDescTitle = nullptr;  // "Description"
};

// The hidden panel "CharacterPanel" with its close button "CharacterClose", the page switch
// "CharacterSwitch", the knowledge label "CharacterKnowledge", the pages "SkillsPanel"
// (windows "SkillWindow0".."9", stars "SkillWindow<i>Star<k>", plus buttons "PlusButton0".."9")
// and "AbilityPanel" (windows "AbilityWindow0".."9"); and the hidden panel "InfoPanel" with
// "InfoClose" and the section buttons "InfoSection0".."4".
std::span<const scenes::Row> CharacterLayout();

// Adds the plus buttons and the page switch to the scene and wires the panels built from
// CharacterLayout() below `root` to them and to the skills and techniques; binds the
// buttons "CharacterButton" and "InfoButton" of the screen to open them. `inventoryPanel`
// closes when the character screen opens.
CharacterParts WireCharacterPanel(platform::Scene& scene, Game& game, platform::UiObject& root, PlayerPoints& PP,
                                  PlayerSkills& PS, Techniques& Tech, platform::UiObject& inventoryPanel);
