#pragma once
// The inventory panel of the game scene: its layout, and the items components wired to it.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// The hidden panel "InventoryPanel", with its close button "InventoryClose", the drop
// targets "EatButton", "RemoveButton", "AppraisalButton", the appraisal's hidden panel
// "ItemDescriptionPanel" (its text "ItemDescription", its close button
// "ItemDescriptionClose"), the fifteen slots "Slot0".."Slot14" and the item containers
// "Item0".."Item14".
std::span<const scenes::Row> InventoryLayout();

// Adds the items components to the scene and wires them to the panel built from
// InventoryLayout(); binds "InventoryButton" to open it and gives `PS.SEquip` the
// equipment slots.
void WireInventoryPanel(SceneContext& c);
