#pragma once
// One inventory slot: a drop target that moves, swaps, puts on and takes off items and
// keeps the hero's equipment power.
#include <cstdint>

#include "platform/Component.h"

struct Game;
class Inventory;
class UIItem;
class PlayerPoints;

namespace platform {
class UiObject;
}

class UISlot : public platform::Component {
public:
    UISlot(Game& game, platform::UiObject& object, int32_t slotId);

    // Drop handler: `dragged` is the object being dragged.
    void OnDrop(platform::UiObject& dragged);

    // Whether a drop of `item` here would move it (and whatever it swaps with); the drop
    // and the highlight under a dragged item both ask this.
    bool Accepts(const UIItem& item) const;

    // Whether an item of this id may lie in this slot.
    bool Takes(int itemId) const;

    platform::UiObject& Object() const { return *object_; }

    int32_t SlotId = 0;
    int32_t ItemInSlot = -1;
    // Working fields: the item dropped last and the item it displaced.
    UIItem* NewItem = nullptr;
    UIItem* OldItem = nullptr;

    // References, supplied by the scene.
    ::Inventory* Inventory = nullptr;
    PlayerPoints* PP = nullptr;

private:
    // Puts `item` into this slot at its origin.
    void Place(UIItem& item);
    bool Ingenious() const;

    platform::UiObject* object_;
};
