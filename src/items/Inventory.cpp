#include "items/Inventory.h"

#include <string>

#include "game/Game.h"
#include "game/SceneContext.h"
#include "items/ItemList.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "items/UISlot.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

Inventory::Inventory(SceneContext& c) : game_(c.game) { c.Inventory = this; }

void Inventory::Connect(const SceneContext& c) {
    IList = c.IList;
    PA = c.PA;
    PP = c.PP;
}

int Inventory::OwnKind(int slotId) { return items::OwnKind(slotId); }

UIItem* Inventory::FindItem(const platform::UiObject& object) const {
    for (UIItem* item : ItemContainer)
        if (item && &item->Object() == &object) return item;
    return nullptr;
}

bool Inventory::NewItem(int ItemId) {
    if (!items::IsItem(ItemId)) {
        game_.engine.log.Log("NewItem: no item kind " + std::to_string(ItemId));
        return false;
    }
    if (ItemCount >= kOrdinarySlots) {
        PA->UpdatePlayerLog(game_.texts.OtherText[text::kInventoryFull]);
        return false;
    }
    UISlot* slot = nullptr;
    for (int i = 0; i < kOrdinarySlots && !slot; ++i)
        if (ISlots[i]->ItemInSlot == -1) slot = ISlots[i];
    UIItem* item = nullptr;
    for (int j = 0; j < kContainers && !item; ++j)
        if (ItemContainer[j]->CurrentSlot == -1) item = ItemContainer[j];
    // Only a count that disagrees with the slots gets here; the player is not told.
    if (!slot || !item) {
        game_.engine.log.Log("NewItem: no free slot or container for item " + std::to_string(ItemId));
        return false;
    }

    item->IId = ItemId;
    item->NewItemType(ItemId);
    if (items::IsEquipment(ItemId)) item->EquipPower = game_.engine.random().Range(0.0f, 150.0f) * PP->StageMultiplier;
    item->Picture().sprite = IList->items[ItemId].img;
    item->Object().SetParent(slot->Object());
    item->Object().rect.x = 0;
    item->Object().rect.y = 0;
    item->CurrentSlot = slot->SlotId;
    slot->ItemInSlot = item->ItemNumber;
    LastNewItem = item;
    ++ItemCount;
    return true;
}

void Inventory::RemoveItem(UIItem& item) {
    const int s = item.CurrentSlot;
    if (s < 0 || s >= kSlots) return;
    if (s >= kOrdinarySlots) {
        // A power that outlived its item would keep raising the hero.
        PP->EquipPower -= item.EquipPower;
        if (s == kSwordSlot) PP->SwordPower -= item.EquipPower;
    } else {
        --ItemCount;
    }
    ISlots[s]->ItemInSlot = -1;
    item.CurrentSlot = -1;
    item.Object().SetParent(*Holder);
    item.Object().rect.x = 0;
    item.Object().rect.y = 0;
}
