#pragma once
// The death panel of the game scene: its layout, and the run's summary wired to it.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// The hidden panel "DPanel" over the whole screen, taking every press; in its upper half
// an opaque box with the title "DPanelText", the summary "DeathSummaryText" and the button
// "DeathButton". The log below stays readable.
std::span<const scenes::Row> DeathLayout();

// Adds the summary to the scene and wires it to the panel built from DeathLayout().
void WireDeathPanel(SceneContext& c);
