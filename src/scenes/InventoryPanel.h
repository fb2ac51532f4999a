#pragma once
// The inventory panel of the game scene: its layout, and the items components wired to it.
#include <span>

#include "scenes/Layout.h"

struct Game;
class ItemList;
class Inventory;
class EatButton;
class RemoveButton;
class AppraisalButton;
class PlayerActions;
class PlayerPoints;
class PlayerSkills;

namespace platform {
class Scene;
class UiObject;
}  // namespace platform

// What the rest of the scene wires to: the components, and the panel's labels that the
// scene's start relabels ("Inventory", "Item Appraisal").
struct InventoryParts {
    ItemList* IList = nullptr;
    ::Inventory* Inventory = nullptr;
    EatButton* Eat = nullptr;
    RemoveButton* Remove = nullptr;
    AppraisalButton* Appraisal = nullptr;
    platform::UiObject* Panel = nullptr;
    platform::UiObject* Title = nullptr;
    platform::UiObject* AppraisalText = nullptr;
};

// The hidden panel "InventoryPanel", with its close button "InventoryClose", the drop
// targets "EatButton", "RemoveButton", "AppraisalButton", the appraisal's hidden panel
// "ItemDescriptionPanel" (its text "ItemDescription", its close button
// "ItemDescriptionClose"), the fifteen slots "Slot0".."Slot14" and the item containers
// "Item0".."Item14".
std::span<const scenes::Row> InventoryLayout();

// Adds the items components to the scene and wires them to the panel built from
// InventoryLayout() below `root`; binds `openButton` to open it and gives `PS.SEquip` the
// equipment slots.
InventoryParts WireInventoryPanel(platform::Scene& scene, Game& game, platform::UiObject& root,
                                  platform::UiObject& openButton, PlayerActions& PA, PlayerPoints& PP,
                                  PlayerSkills& PS);
