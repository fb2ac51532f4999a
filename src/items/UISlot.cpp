#include "items/UISlot.h"

#include "items/Inventory.h"
#include "items/UIItem.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

UISlot::UISlot(Game&, platform::UiObject& object, int32_t slotId) : SlotId(slotId), object(&object) {}

bool UISlot::Ingenious() const { return PP->TreeEvo[22] == 1; }

bool UISlot::Takes(int itemId) const {
    if (SlotId < Inventory::kOrdinarySlots) return true;
    return itemId == Inventory::OwnKind(SlotId) || (Ingenious() && Inventory::IsTrash(itemId));
}

void UISlot::Place(UIItem& item) {
    item.Object().SetParent(*object);
    item.Object().rect.x = 0;
    item.Object().rect.y = 0;
    item.CurrentSlot = SlotId;
    ItemInSlot = item.ItemNumber;
}

void UISlot::OnDrop(platform::UiObject& dragged) {
    UIItem* N = Inventory->FindItem(dragged);
    // Only an item lying in a slot can be moved; anything else dropped here is ignored.
    if (!N || N->CurrentSlot < 0 || N->CurrentSlot >= Inventory::kSlots) return;
    const int T = SlotId;
    const int S = N->CurrentSlot;
    if (S == T) return;
    UISlot& source = *Inventory->ISlots[S];
    const bool E = Ingenious();
    NewItem = N;

    if (ItemInSlot < 0) {
        if (!Takes(N->IId)) return;
        if (S >= 10) {
            PP->EquipPower -= N->EquipPower;
            if (N->IId == Inventory::kSword) PP->SwordPower -= N->EquipPower;
            Inventory->ItemCount += 1;
        }
        if (T >= 10) {
            if (T == 10 && N->IId == Inventory::kSword) PP->SwordPower = N->EquipPower;
            PP->EquipPower += N->EquipPower;
            Inventory->ItemCount -= 1;
        }
        source.ItemInSlot = -1;
        Place(*N);
        return;
    }

    if (ItemInSlot >= Inventory::kContainers) return;
    UIItem* O = Inventory->ItemContainer[ItemInSlot];
    const bool allowed = (T <= 9 && S <= 9) || (T >= 10 && N->IId == Inventory::OwnKind(T)) ||
                         (E && T >= 10 && Inventory::IsTrash(N->IId)) ||
                         (E && S >= 10 && (Inventory::IsTrash(O->IId) || O->IId == Inventory::OwnKind(S)));
    // Both items must end where they may lie: otherwise a sword could be worn in another
    // slot and the sword's power would no longer follow the sword slot.
    if (!allowed || !Takes(N->IId) || !source.Takes(O->IId)) return;
    OldItem = O;

    // The sword's power is that of a sword in the sword slot, nothing when trash lies there.
    if (S >= 10 && T <= 9) {
        PP->EquipPower += O->EquipPower - N->EquipPower;
        if (S == 10) PP->SwordPower = O->IId == Inventory::kSword ? O->EquipPower : 0;
    } else if (S <= 9 && T >= 10) {
        PP->EquipPower += N->EquipPower - O->EquipPower;
        if (T == 10) PP->SwordPower = N->IId == Inventory::kSword ? N->EquipPower : 0;
    }
    source.Place(*O);
    Place(*N);
}
