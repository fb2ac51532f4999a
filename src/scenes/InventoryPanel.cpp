#include "scenes/InventoryPanel.h"

#include <string>

#include "growth/PlayerSkills.h"
#include "items/AppraisalButton.h"
#include "items/EatButton.h"
#include "items/Inventory.h"
#include "items/ItemList.h"
#include "items/RemoveButton.h"
#include "items/UIItem.h"
#include "items/UISlot.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "shell/Game.h"

namespace {

// The picture of item k is the sprite "item-k".
std::string ItemSprite(int id) { return "item-" + std::to_string(id); }

constexpr float kSlotSize = 170;
constexpr float kSlotStep = 200;

platform::UiObject& DropTarget(platform::UiObject& panel, const char* name, platform::Color color, float x,
                               const char* sprite) {
    platform::UiObject& o = panel.AddChild(name);
    o.rect = {x, -560, 280, 200};
    o.background = color;
    if (sprite) {
        platform::UiObject& icon = o.AddChild(std::string(name) + "Icon");
        icon.rect = {0, 0, 150, 150};
        icon.sprite = sprite;
    }
    return o;
}

}  // namespace

InventoryParts BuildInventoryPanel(platform::Scene& scene, Game& game, platform::UiObject& parent,
                                   platform::UiObject& openButton, PlayerActions& PA, PlayerPoints& PP,
                                   PlayerSkills& PS) {
    const TextTables& texts = game.texts;
    InventoryParts parts;

    platform::UiObject& panel = parent.AddChild("InventoryPanel");
    panel.rect = {0, 60, 1040, 1500};
    panel.background = {24, 20, 30, 255};
    panel.raycastTarget = true;
    panel.activeSelf = false;
    parts.Panel = &panel;

    platform::UiObject& title = panel.AddChild("InventoryTitle");
    title.rect = {0, 680, 760, 90};
    title.fontSize = 56;
    title.text = texts.DText[6];
    parts.Title = &title;

    platform::UiObject& close = panel.AddChild("InventoryClose");
    close.rect = {450, 680, 110, 110};
    close.background = {90, 30, 40, 255};
    close.text = "X";
    close.fontSize = 56;
    close.onClick.push_back([&panel] { panel.activeSelf = false; });

    // The drop targets come before the slots, so that a dragged item is drawn over them.
    platform::UiObject& eat = DropTarget(panel, "EatButton", {52, 110, 62, 255}, -330, "button-eat");
    platform::UiObject& remove = DropTarget(panel, "RemoveButton", {120, 44, 40, 255}, 0, "button-discard");
    platform::UiObject& appraisal = DropTarget(panel, "AppraisalButton", {50, 78, 150, 255}, 330, nullptr);
    platform::UiObject& appraisalText = appraisal.AddChild("AppraisalText");
    appraisalText.rect = {0, 0, 280, 200};
    appraisalText.fontSize = 36;
    appraisalText.text = texts.DText[7];
    parts.AppraisalText = &appraisalText;

    ItemList& list = scene.Add<ItemList>(game);
    for (int id = 0; id < ItemList::kItemKinds; ++id) {
        Item entry;
        entry.id = id;
        entry.img = ItemSprite(id);
        list.items.push_back(entry);
    }
    parts.IList = &list;

    Inventory& inventory = scene.Add<Inventory>(game);
    inventory.IList = &list;
    inventory.PA = &PA;
    inventory.PP = &PP;
    parts.Inventory = &inventory;

    // Slots 10..14 (the equipment, hidden until Intelligence reveals them) in the top row,
    // then two rows of five ordinary slots; one parent, so a dragged item's slot can be
    // drawn over all the others.
    platform::UiObject& grid = panel.AddChild("InventorySlots");
    grid.rect = {0, 20, 1000, 700};
    for (int k = 0; k < Inventory::kSlots; ++k) {
        platform::UiObject& o = grid.AddChild("Slot" + std::to_string(k));
        const bool equipment = k >= Inventory::kOrdinarySlots;
        const int column = equipment ? k - Inventory::kOrdinarySlots : k % 5;
        const float row = equipment ? 0 : 1 + k / 5;
        o.rect = {(column - 2) * kSlotStep, 240 - row * (kSlotStep + 20), kSlotSize, kSlotSize};
        o.background = equipment ? platform::Color{70, 45, 45, 255} : platform::Color{50, 50, 62, 255};
        if (equipment) {
            // A faint picture of the slot's own kind shows what belongs there.
            platform::UiObject& hint = o.AddChild(o.name + "Hint");
            hint.rect = {0, 0, 130, 130};
            hint.sprite = ItemSprite(Inventory::OwnKind(k));
            hint.groupAlpha = 0.25f;
            o.activeSelf = false;
            PS.SEquip[k - Inventory::kOrdinarySlots] = &o;
        }
        UISlot& slot = scene.Add<UISlot>(game, o, k);
        slot.Inventory = &inventory;
        slot.PP = &PP;
        o.onDrop = [&slot](platform::UiObject& dragged) { slot.OnDrop(dragged); };
        inventory.ISlots[k] = &slot;
    }

    platform::UiObject& holder = panel.AddChild("ItemContainer");
    holder.activeSelf = false;
    inventory.Holder = &holder;
    for (int k = 0; k < Inventory::kContainers; ++k) {
        platform::UiObject& o = holder.AddChild("Item" + std::to_string(k));
        o.rect = {0, 0, 150, 150};
        platform::UiObject& picture = o.AddChild(o.name + "Picture");
        picture.rect = {0, 0, 130, 130};
        UIItem& item = scene.Add<UIItem>(game, o, k);
        o.onBeginDrag = [&item] { item.OnBeginDrag(); };
        o.onDrag = [&item](float dx, float dy) { item.OnDrag(dx, dy); };
        o.onEndDrag = [&item] { item.OnEndDrag(); };
        inventory.ItemContainer[k] = &item;
    }
    inventory.LastNewItem = inventory.ItemContainer[0];

    EatButton& eatButton = scene.Add<EatButton>(game);
    eat.onDrop = [&eatButton](platform::UiObject& dragged) { eatButton.OnDrop(dragged); };
    RemoveButton& removeButton = scene.Add<RemoveButton>(game);
    remove.onDrop = [&removeButton](platform::UiObject& dragged) { removeButton.OnDrop(dragged); };
    AppraisalButton& appraisalButton = scene.Add<AppraisalButton>(game);
    appraisal.onDrop = [&appraisalButton](platform::UiObject& dragged) { appraisalButton.OnDrop(dragged); };
    parts.Eat = &eatButton;
    parts.Remove = &removeButton;
    parts.Appraisal = &appraisalButton;

    // Opening shows one equipment slot per Intelligence grade; a slot once shown stays.
    openButton.onClick.push_back([&panel, &PS] {
        panel.activeSelf = true;
        for (int k = 0; k < 5; ++k)
            if (PS.Intelligence > k) PS.SEquip[k]->activeSelf = true;
    });
    return parts;
}
