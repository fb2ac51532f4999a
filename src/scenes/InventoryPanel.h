#pragma once
// The inventory panel of the game scene: its objects and the items components.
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

// Builds the hidden panel "InventoryPanel" into `parent`, with its close button
// "InventoryClose", the fifteen slots "Slot0".."Slot14", the item containers "Item0".."Item14"
// and the drop targets "EatButton", "RemoveButton", "AppraisalButton"; binds `openButton` to
// open it. Adds the items components to the scene and gives them and `PS.SEquip` their
// references.
InventoryParts BuildInventoryPanel(platform::Scene& scene, Game& game, platform::UiObject& parent,
                                   platform::UiObject& openButton, PlayerActions& PA, PlayerPoints& PP,
                                   PlayerSkills& PS);
