#pragma once
// The character screen of the game scene: the skills page and the techniques page with
// their descriptions, and the information panel; the growth components wired to them.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// The hidden panel "CharacterPanel" with its close button "CharacterClose", the page switch
// "CharacterSwitch", the knowledge label "CharacterKnowledge", the pages "SkillsPanel"
// (windows "SkillWindow0".."9", stars "SkillWindow<i>Star<k>", plus buttons "PlusButton0".."9")
// and "AbilityPanel" (windows "AbilityWindow0".."9"); and the hidden panel "InfoPanel" with
// "InfoClose" and the section buttons "InfoSection0".."4".
std::span<const scenes::Row> CharacterLayout();

// Adds the plus buttons and the page switch to the scene and wires the panels built from
// CharacterLayout() to them and to the skills and techniques; binds the buttons
// "CharacterButton" and "InfoButton" of the screen to open them. The inventory panel
// closes when the character screen opens.
void WireCharacterPanel(SceneContext& c);
