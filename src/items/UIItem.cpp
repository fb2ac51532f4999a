#include "items/UIItem.h"

#include "game/Game.h"
#include "platform/UiObject.h"
#include "run/Codes.h"

UIItem::UIItem(Game& game, platform::UiObject& container, int32_t itemNumber)
    : ItemNumber(itemNumber), game_(game), rectTransform_(&container) {}

platform::UiObject& UIItem::Picture() const { return *rectTransform_->children().front(); }

void UIItem::NewItemType(int id) {
    const TextTables& t = game_.texts;
    if (id < 0 || id >= item::kKinds) return;
    if (id <= item::kLastBook) {
        ItemType = itemtype::kBook;
        ItemTypeName = t.OtherText[2];
    } else if (id <= item::kLastFood) {
        ItemType = itemtype::kFood;
        ItemTypeName = t.OtherText[3];
    } else if (id <= item::kLastTrash) {
        ItemType = itemtype::kTrash;
        ItemTypeName = t.OtherText[4];
    } else if (id <= item::kLastNiceStuff) {
        ItemType = itemtype::kNiceStuff;
        ItemTypeName = t.OtherText[5];
    } else if (id == item::kNote) {
        ItemType = itemtype::kNote;
        ItemTypeName = t.OtherText[15];
    } else {
        ItemType = itemtype::kAbilityTablet;
        ItemTypeName = t.ILText[69];
    }
}

void UIItem::OnBeginDrag() {
    // The slot holding the item is drawn last, so the item passes over every other slot.
    // The pointer input passes over the dragged object itself when it looks for the drop
    // target, so the item needs no change to let the drop through.
    if (platform::UiObject* slot = rectTransform_->parent()) slot->SetAsLastSibling();
}

void UIItem::OnDrag(float dx, float dy) {
    // The movement comes in canvas units: the canvas scale factor is 1 here.
    rectTransform_->rect.x += dx;
    rectTransform_->rect.y += dy;
}

void UIItem::OnEndDrag() {
    // After an accepted drop the parent is already the new slot; otherwise the old one.
    rectTransform_->rect.x = 0;
    rectTransform_->rect.y = 0;
}
