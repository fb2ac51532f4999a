#pragma once
// The developer panel of the game scene, built only with drevan --dev: its layout, and the
// shortcuts wired to it.
#include "scenes/Layout.h"

struct SceneContext;

namespace platform {
class UiObject;
}  // namespace platform

// Builds the button "DevButton" in the corner of "DungeonView" and the hidden panel
// "DevPanel" below `root`, with its close button "DevClose" and one button per shortcut,
// named after it: "DGE", "GoTo10", "GoTo20", "GoTo30", "GoTo40", "GoTo50", "ClearProgress".
void BuildDevPanel(platform::UiObject& root);

// Adds the shortcuts to the scene and wires them to the panel built by BuildDevPanel.
void WireDevPanel(SceneContext& c);
