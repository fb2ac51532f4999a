#include "items/UIItem.h"

#include "game/Game.h"
#include "items/ItemRows.h"
#include "platform/UiObject.h"

UIItem::UIItem(Game& game, platform::UiObject& container, int32_t itemNumber)
    : ItemNumber(itemNumber), game_(game), rectTransform_(&container) {}

platform::UiObject& UIItem::Picture() const { return *rectTransform_->children().front(); }

void UIItem::NewItemType(int id) {
    if (!items::IsItem(id)) return;
    ItemType = items::kRows[id].type;
    const ItemTypeRow& type = items::kTypes[ItemType];
    ItemTypeName = type.inItemList ? game_.texts.ILText[type.name] : game_.texts.OtherText[type.name];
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
