#pragma once
// The evolution panel of the game scene: the tree of 23 nodes drawn root first, tier by
// tier to the right, with the gens label and the description; and the EvoScript wired to it.
#include <span>

#include "scenes/Layout.h"

struct Game;
class EvoScript;
class PlayerActions;
class PlayerPoints;
class PlayerSkills;

namespace platform {
class Scene;
class UiObject;
}  // namespace platform

// The hidden panel "EvolutionPanel" with its title "EvolutionTitle", its close button
// "EvolutionClose", the node buttons "EvoButton0".."EvoButton22" (captions
// "EvoButton#Text") joined by the lines "EvoLine<parent>_<child>a/b/c", the gens label
// "GenToEvo", the description button "EvoInfoButton" and the description panel
// "EvoDescription" with its text "EvoDescriptionText".
std::span<const scenes::Row> EvolutionLayout();

// Adds EvoScript to the scene and wires it to the panel built from EvolutionLayout() below
// `root`; binds `openButton` to open the panel.
EvoScript& WireEvolutionPanel(platform::Scene& scene, Game& game, platform::UiObject& root,
                              platform::UiObject& openButton, PlayerActions& PA, PlayerPoints& PP, PlayerSkills& PS);
