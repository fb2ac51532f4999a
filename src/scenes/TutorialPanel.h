#pragma once
// The guide's panel of the game scene: its layout, and the tutorial wired to it.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// The hidden panel "TutorialPanel" over the whole screen, taking every press while shown;
// its first child "TutorialBox" holds the page "TutorialText" and the page button
// "TutorialNext".
std::span<const scenes::Row> TutorialLayout();

// Adds the tutorial to the scene and wires it to the panel built from TutorialLayout().
void WireTutorialPanel(SceneContext& c);
