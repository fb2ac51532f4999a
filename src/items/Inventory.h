#pragma once
// The inventory: ten ordinary slots (0..9), five equipment slots (10..14) and fifteen item
// containers. NewItem is the only way an item comes in.
#include <array>
#include <cstdint>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class ItemList;
class UIItem;
class UISlot;
class PlayerActions;
class PlayerPoints;

namespace platform {
class UiObject;
}

class Inventory : public platform::Component {
public:
    static constexpr int kSlots = 15;
    static constexpr int kOrdinarySlots = 10;
    // The first equipment slot, the sword's; the others follow in the order of their kinds.
    static constexpr int kSwordSlot = kOrdinarySlots;
    static constexpr int kContainers = 15;

    explicit Inventory(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Puts a new item of the given id into the first free ordinary slot and leaves it in
    // LastNewItem. When the inventory is full the item is lost, with a log line, and
    // LastNewItem stays as it was: false tells the caller not to announce a find.
    bool NewItem(int ItemId);

    // Takes an item out of play (eaten or thrown away): frees its slot and its container,
    // and takes a worn item's power off the hero.
    void RemoveItem(UIItem& item);

    // The container whose object is `object`; null for any other object.
    UIItem* FindItem(const platform::UiObject& object) const;

    // The item kind an equipment slot takes as its own (the nice stuff); -1 for an ordinary slot.
    static int OwnKind(int slotId);

    // References, supplied by the scene.
    ItemList* IList = nullptr;
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;

    int32_t ItemCount = 0;
    std::array<UIItem*, kContainers> ItemContainer{};
    std::array<UISlot*, kSlots> ISlots{};
    // Never null once the scene is built: container 0 until the first new item.
    UIItem* LastNewItem = nullptr;

    // The out-of-sight holding place of free containers.
    platform::UiObject* Holder = nullptr;

private:
    Game& game_;
};
