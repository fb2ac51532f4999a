#include "items/UISlot.h"

#include "game/Codes.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

UISlot::UISlot(Game&, platform::UiObject& object, int32_t slotId) : SlotId(slotId), object_(&object) {}

bool UISlot::Ingenious() const { return PP->TreeEvo[evo::kIngenious] == 1; }

bool UISlot::Takes(int itemId) const {
    if (SlotId < Inventory::kOrdinarySlots) return true;
    return itemId == Inventory::OwnKind(SlotId) || (Ingenious() && items::IsTrash(itemId));
}

void UISlot::Place(UIItem& item) {
    item.Object().SetParent(*object_);
    item.Object().rect.x = 0;
    item.Object().rect.y = 0;
    item.CurrentSlot = SlotId;
    ItemInSlot = item.ItemNumber;
}

bool UISlot::Accepts(const UIItem& N) const {
    // Only an item lying in another slot can be moved here.
    const int T = SlotId;
    const int S = N.CurrentSlot;
    if (S < 0 || S >= Inventory::kSlots || S == T) return false;
    if (ItemInSlot < 0) return Takes(N.IId);
    if (ItemInSlot >= Inventory::kContainers) return false;
    const UIItem& O = *Inventory->ItemContainer[ItemInSlot];
    const bool E = Ingenious();
    const int ordinary = Inventory::kOrdinarySlots;
    // With the Ingenious Skeleton a swap between two equipment slots may leave nice stuff in
    // another's slot (a sword under the hat): it is still worn, and its power still counts.
    return (T < ordinary && S < ordinary) || (T >= ordinary && N.IId == Inventory::OwnKind(T)) ||
           (E && T >= ordinary && items::IsTrash(N.IId)) ||
           (E && S >= ordinary && (items::IsTrash(O.IId) || O.IId == Inventory::OwnKind(S)));
}

void UISlot::OnDrop(platform::UiObject& dragged) {
    UIItem* N = Inventory->FindItem(dragged);
    if (!N || !Accepts(*N)) return;
    const int T = SlotId;
    const int S = N->CurrentSlot;
    UISlot& source = *Inventory->ISlots[S];
    NewItem = N;

    if (ItemInSlot < 0) {
        // Whatever lies in the sword slot, a sword or worn trash, is the hero's sword.
        if (S >= Inventory::kOrdinarySlots) {
            PP->EquipPower -= N->EquipPower;
            if (S == Inventory::kSwordSlot) PP->SwordPower -= N->EquipPower;
            Inventory->ItemCount += 1;
        }
        if (T >= Inventory::kOrdinarySlots) {
            if (T == Inventory::kSwordSlot) PP->SwordPower = N->EquipPower;
            PP->EquipPower += N->EquipPower;
            Inventory->ItemCount -= 1;
        }
        source.ItemInSlot = -1;
        Place(*N);
        return;
    }

    UIItem* O = Inventory->ItemContainer[ItemInSlot];
    OldItem = O;
    const int ordinary = Inventory::kOrdinarySlots;
    if (S >= ordinary && T < ordinary) {
        PP->EquipPower += O->EquipPower - N->EquipPower;
    } else if (S < ordinary && T >= ordinary) {
        PP->EquipPower += N->EquipPower - O->EquipPower;
    }
    // The sword power is that of whatever now lies in the sword slot, worn trash included,
    // even when two worn items change places.
    if (S == Inventory::kSwordSlot) PP->SwordPower = O->EquipPower;
    if (T == Inventory::kSwordSlot) PP->SwordPower = N->EquipPower;
    source.Place(*O);
    Place(*N);
}
