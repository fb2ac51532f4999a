#pragma once
// One item container: the draggable item on screen and what it holds.
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;

namespace platform {
class UiObject;
}

class UIItem : public platform::Component {
public:
    // `container` is the container's object; its first child is the item's picture.
    UIItem(Game& game, platform::UiObject& container, int32_t itemNumber);

    // Sets ItemType and ItemTypeName from an item id; an id of no kind changes nothing.
    void NewItemType(int id);

    // Drag handlers, bound to the container object.
    void OnBeginDrag();
    void OnDrag(float dx, float dy);
    void OnEndDrag();

    platform::UiObject& Object() const { return *rectTransform_; }
    platform::UiObject& Picture() const;

    int32_t ItemNumber = 0;
    int32_t CurrentSlot = -1;
    int32_t IId = 0;
    int32_t ItemType = 0;
    std::string ItemTypeName;
    float EquipPower = 0;

private:
    Game& game_;
    platform::UiObject* rectTransform_;
};
