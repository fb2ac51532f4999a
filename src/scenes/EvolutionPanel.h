#pragma once
// The evolution panel of the game scene: the tree of 23 nodes drawn root first, tier by
// tier to the right, with the gens label and the description; and the EvoScript wired to it.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// The hidden panel "EvolutionPanel" with its title "EvolutionTitle", its close button
// "EvolutionClose", the node buttons "EvoButton0".."EvoButton22" (captions
// "EvoButton#Text") joined by the lines "EvoLine<parent>_<child>a/b/c", the gens label
// "GenToEvo", the description button "EvoInfoButton" and the description panel
// "EvoDescription" with its text "EvoDescriptionText".
std::span<const scenes::Row> EvolutionLayout();

// Adds EvoScript to the scene and wires it to the panel built from EvolutionLayout(); binds
// "EvolutionButton" to open the panel.
void WireEvolutionPanel(SceneContext& c);
