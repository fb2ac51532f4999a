#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "items/ItemRows.h"
#include "items/ItemsFixture.h"
#include "platform/PointerInput.h"

namespace {

constexpr int kBook = item::kFirstBook + 3, kFood = item::kLastMushroom, kHelmet = item::kFirstTrash,
              kBreastplate = item::kLastTrash, kSword = item::kSword, kHat = item::kHat;
// The equipment slots, in the order of their own kinds.
constexpr int kSwordSlot = Inventory::kSwordSlot, kHatSlot = kSwordSlot + 1, kCloakSlot = kSwordSlot + 2,
              kPantiesSlot = kSwordSlot + 3;
constexpr int kLastSlot = Inventory::kSlots - 1;

class InventoryTest : public ItemsFixture {
protected:
    // What a refused drop must leave exactly as it was.
    struct State {
        std::array<int32_t, Inventory::kSlots> inSlot;
        int32_t count;
        float equip, sword;
        bool operator==(const State&) const = default;
    };
    State Snapshot() {
        State s{};
        for (int k = 0; k < Inventory::kSlots; ++k) s.inSlot[k] = Slot(k).ItemInSlot;
        s.count = inv->ItemCount;
        s.equip = PP->EquipPower;
        s.sword = PP->SwordPower;
        return s;
    }
    void ExpectRefused(UIItem& item, int target) {
        const State before = Snapshot();
        const int from = item.CurrentSlot;
        Drag(item, target);
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(item.CurrentSlot, from);
        EXPECT_EQ(item.Object().parent(), &Slot(from).Object());
        EXPECT_EQ(item.Object().rect.x, 0);
        EXPECT_EQ(item.Object().rect.y, 0);
        ExpectConsistent();
    }
};

TEST_F(InventoryTest, NewItemFillsTheFirstFreeSlotAndDrawsPowerOnlyForEquipment) {
    PP->StageMultiplier = 2.5f;
    UIItem& book = Add(kBook);
    EXPECT_EQ(book.ItemNumber, 0);
    EXPECT_EQ(book.CurrentSlot, 0);
    EXPECT_EQ(book.IId, kBook);
    EXPECT_EQ(book.ItemTypeName, "Book");
    EXPECT_EQ(book.Picture().sprite, "item-" + std::to_string(kBook));

    UIItem& sword = Add(kSword, 40);
    EXPECT_EQ(sword.ItemNumber, 1);
    EXPECT_EQ(sword.CurrentSlot, 1);
    EXPECT_FLOAT_EQ(sword.EquipPower, 100);
    EXPECT_EQ(inv->LastNewItem, &sword);
    EXPECT_EQ(inv->ItemCount, 2);
    EXPECT_EQ(h.Script().Pending(), 0u);
    ExpectConsistent();
}

TEST_F(InventoryTest, UnknownItemIdAddsNothing) {
    inv->NewItem(items::kKinds);
    inv->NewItem(-1);
    EXPECT_EQ(inv->ItemCount, 0);
    EXPECT_EQ(PA->LogLength, 0);
    EXPECT_EQ(h.DebugLines().back(), "NewItem: no item kind -1");
    ExpectConsistent();
}

TEST_F(InventoryTest, FullInventoryLosesOnlyTheNewItemAndRecoversWhenAnItemIsWorn) {
    for (int k = 0; k < Inventory::kOrdinarySlots - 1; ++k) Add(kBook);
    UIItem& sword = Add(kSword, 50);
    ASSERT_EQ(inv->ItemCount, Inventory::kOrdinarySlots);
    ASSERT_EQ(sword.CurrentSlot, Inventory::kOrdinarySlots - 1);

    const int logLines = PA->LogLength;
    inv->NewItem(kHat);  // no power is drawn for an item that is lost
    inv->NewItem(kFood);
    EXPECT_EQ(PA->LogLength, logLines + 2);
    EXPECT_EQ(LastLog(), "Inventory is full.");
    EXPECT_EQ(inv->ItemCount, Inventory::kOrdinarySlots);
    EXPECT_EQ(inv->LastNewItem, &sword);
    EXPECT_EQ(inv->ItemContainer[10]->CurrentSlot, -1);
    ExpectConsistent();

    Drag(sword, kSwordSlot);
    EXPECT_EQ(inv->ItemCount, 9);
    inv->NewItem(kFood);
    EXPECT_EQ(inv->LastNewItem->ItemNumber, 10);
    EXPECT_EQ(inv->LastNewItem->CurrentSlot, 9);
    EXPECT_EQ(inv->ItemCount, Inventory::kOrdinarySlots);
    ExpectConsistent();
}

// A count that disagrees with the slots (a damaged restore) finds no free slot or no free
// container: the item is lost without a word to the player.
TEST_F(InventoryTest, NoFreeSlotOrContainerBehindTheCountAddsNothingSilently) {
    for (int k = 0; k < Inventory::kOrdinarySlots; ++k) Add(kBook);
    inv->ItemCount = 9;
    inv->NewItem(kFood);
    EXPECT_EQ(PA->LogLength, 0);
    EXPECT_EQ(inv->LastNewItem->ItemNumber, 9);
    EXPECT_EQ(inv->ItemContainer[10]->CurrentSlot, -1);
    EXPECT_EQ(inv->ItemCount, 9);

    inv->RemoveItem(*inv->LastNewItem);
    for (UIItem* item : inv->ItemContainer)
        if (item->CurrentSlot < 0) item->CurrentSlot = kLastSlot;
    inv->NewItem(kFood);
    EXPECT_EQ(PA->LogLength, 0);
    EXPECT_EQ(Slot(9).ItemInSlot, -1);
    EXPECT_EQ(inv->ItemCount, 8);
}

TEST_F(InventoryTest, SwordKeepsItsPowerThroughMovesAndSwaps) {
    UIItem& a = Add(kSword, 86.5f);
    UIItem& b = Add(kSword, 40);
    Add(kBook);

    Drag(a, 5);
    EXPECT_EQ(a.CurrentSlot, 5);
    EXPECT_EQ(PP->EquipPower, 0);
    EXPECT_EQ(PP->SwordPower, 0);
    ExpectConsistent();

    Drag(a, kSwordSlot);
    EXPECT_EQ(PP->EquipPower, 86.5f);
    EXPECT_EQ(PP->SwordPower, 86.5f);
    EXPECT_EQ(inv->ItemCount, 2);
    ExpectConsistent();

    // Put on the other sword: the worn one goes back where the new one lay.
    Drag(b, kSwordSlot);
    EXPECT_EQ(b.CurrentSlot, kSwordSlot);
    EXPECT_EQ(a.CurrentSlot, 1);
    EXPECT_EQ(PP->EquipPower, 40);
    EXPECT_EQ(PP->SwordPower, 40);
    EXPECT_EQ(a.EquipPower, 86.5f);
    EXPECT_EQ(inv->ItemCount, 2);
    ExpectConsistent();

    // A worn sword is not swapped onto an occupied ordinary slot, even for a sword.
    ExpectRefused(b, 1);

    Drag(b, 6);
    EXPECT_EQ(PP->EquipPower, 0);
    EXPECT_EQ(PP->SwordPower, 0);
    EXPECT_EQ(b.EquipPower, 40);
    EXPECT_EQ(inv->ItemCount, 3);
    ExpectConsistent();

    // Swapping two ordinary slots, and back onto the own slot, change nothing.
    Drag(a, 6);
    EXPECT_EQ(a.CurrentSlot, 6);
    EXPECT_EQ(b.CurrentSlot, 1);
    ExpectRefused(a, 6);
}

TEST_F(InventoryTest, DropsAgainstTheSlotRulesAreRefused) {
    UIItem& hat = Add(kHat, 10);
    UIItem& plate = Add(kBreastplate, 30);
    UIItem& book = Add(kBook);
    UIItem& sword = Add(kSword, 70);
    Drag(sword, kSwordSlot);
    ASSERT_EQ(sword.CurrentSlot, kSwordSlot);

    ExpectRefused(hat, kSwordSlot);  // the sword slot holds a sword
    ExpectRefused(hat, kCloakSlot);  // empty
    for (int k = kHatSlot; k <= kLastSlot; ++k) ExpectRefused(plate, k);
    ExpectRefused(book, kHatSlot);
    ExpectRefused(sword, 0);  // worn, onto an occupied ordinary slot
    ExpectRefused(sword, kSwordSlot);
}

TEST_F(InventoryTest, IngeniousSkeletonWearsTrashAnywhereButKeepsNiceStuffInItsOwnSlot) {
    PP->TreeEvo[evo::kIngenious] = 1;
    UIItem& plate = Add(kBreastplate, 30);
    UIItem& helmet = Add(kHelmet, 20);
    UIItem& book = Add(kBook);
    UIItem& sword = Add(kSword, 70);
    UIItem& hat = Add(kHat, 5);
    Drag(sword, kSwordSlot);
    Drag(hat, kHatSlot);
    ASSERT_EQ(PP->EquipPower, 75);

    Drag(plate, kCloakSlot);
    EXPECT_EQ(plate.CurrentSlot, kCloakSlot);
    EXPECT_EQ(PP->EquipPower, 105);
    ExpectConsistent();

    ExpectRefused(book, kPantiesSlot);
    ExpectRefused(hat, kPantiesSlot);  // nice stuff enters no empty slot but its own

    // The worn trash is swapped with trash from an ordinary slot.
    Drag(plate, helmet.CurrentSlot);
    EXPECT_EQ(helmet.CurrentSlot, kCloakSlot);
    EXPECT_EQ(plate.CurrentSlot, 1);
    EXPECT_EQ(PP->EquipPower, 95);
    EXPECT_EQ(PP->SwordPower, 70);
    ExpectConsistent();
}

// With the Ingenious Skeleton, trash worn in the sword slot is the hero's sword.
class WornTrashTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        PP->TreeEvo[evo::kIngenious] = 1;
        PP->PlayerPower = 10;
        PS->MadFactor = 1;
    }
    float FightPower() {
        PA->MyCurrentPower();
        return PA->PPower;
    }
};

TEST_F(WornTrashTest, TrashInTheSwordSlotTakesSwordMastery) {
    UIItem& helmet = Add(kHelmet, 20);
    Drag(helmet, kSwordSlot);
    ASSERT_EQ(PP->SwordPower, 20);
    ASSERT_EQ(PP->EquipPower, 20);

    struct Case {
        int mastery;
        bool equipped;
        float power;  // own 10 + worn 20 + 20 per mastery level, all twice over with Equipped
    };
    for (const Case& c :
         {Case{0, false, 30}, Case{1, false, 50}, Case{3, false, 90}, Case{1, true, 90}, Case{5, true, 250}}) {
        Tech->Abilities[technique::kSwordMastery] = c.mastery;
        PP->TreeEvo[evo::kEquipped] = c.equipped ? 1 : 0;
        EXPECT_FLOAT_EQ(FightPower(), c.power) << c.mastery << " " << c.equipped;
    }

    // Elsewhere the same helmet is armour only.
    Drag(helmet, kHatSlot);
    Tech->Abilities[technique::kSwordMastery] = 3;
    PP->TreeEvo[evo::kEquipped] = 0;
    EXPECT_EQ(PP->SwordPower, 0);
    EXPECT_FLOAT_EQ(FightPower(), 30);
}

TEST_F(WornTrashTest, WornTrashTakesItsSwordPowerAlongWhicheverWayItLeaves) {
    struct Case {
        const char* way;
        std::function<void(UIItem& helmet, UIItem& sword, UIItem& plate)> leave;
        float sword, equip;  // helmet 20, sword 60, plate 30 worn in the cloak slot
    };
    const Case cases[] = {
        {"a sword from the bag replaces it", [this](UIItem&, UIItem& s, UIItem&) { Drag(s, kSwordSlot); }, 60, 90},
        {"it is swapped with the sword in the bag", [this](UIItem& h, UIItem& s, UIItem&) { Drag(h, s.CurrentSlot); },
         60, 90},
        {"it is taken off into an empty slot", [this](UIItem& h, UIItem&, UIItem&) { Drag(h, 8); }, 0, 30},
        {"it moves to the empty hat slot", [this](UIItem& h, UIItem&, UIItem&) { Drag(h, kHatSlot); }, 0, 50},
        {"it changes places with the worn plate", [this](UIItem& h, UIItem&, UIItem&) { Drag(h, kCloakSlot); }, 30, 50},
        {"the worn plate is dragged onto it", [this](UIItem&, UIItem&, UIItem& p) { Drag(p, kSwordSlot); }, 30, 50},
        {"it is eaten or thrown away", [this](UIItem& h, UIItem&, UIItem&) { inv->RemoveItem(h); }, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        for (UIItem* item : inv->ItemContainer)
            if (item->CurrentSlot >= 0) inv->RemoveItem(*item);
        PP->EquipPower = PP->SwordPower = 0;
        UIItem& helmet = Add(kHelmet, 20);
        UIItem& sword = Add(kSword, 60);
        UIItem& plate = Add(kBreastplate, 30);
        Drag(helmet, kSwordSlot);
        Drag(plate, kCloakSlot);
        ASSERT_EQ(PP->SwordPower, 20);
        ASSERT_EQ(PP->EquipPower, 50);

        c.leave(helmet, sword, plate);
        EXPECT_EQ(PP->SwordPower, c.sword);
        EXPECT_EQ(PP->EquipPower, c.equip);
        ExpectConsistent();
    }
}

// Two worn items change places when one of them is trash, or the dragged one leaves its own
// slot for trash: whatever ends in the sword slot is the sword, and every worn power counts.
TEST_F(WornTrashTest, TwoWornItemsChangePlacesWhenTrashIsOneOfThem) {
    struct Worn {
        int id;
        float power;
        int slot;
    };
    struct Case {
        const char* name;
        std::vector<Worn> worn;                  // put on in this order
        std::vector<std::pair<int, int>> drags;  // index into worn, target slot
        std::vector<int> slots;                  // where each worn item ends
        float sword, equip;
    };
    const Case cases[] = {
        {"a worn sword onto trash worn under the hat",
         {{kSword, 70, kSwordSlot}, {kHelmet, 20, kHatSlot}},
         {{0, kHatSlot}},
         {kHatSlot, kSwordSlot},
         20,
         90},
        {"then the sword taken off from under the hat",
         {{kSword, 70, kSwordSlot}, {kHelmet, 20, kHatSlot}},
         {{0, kHatSlot}, {0, 5}},
         {5, kSwordSlot},
         20,
         20},
        {"and put back into the sword slot",
         {{kSword, 70, kSwordSlot}, {kHelmet, 20, kHatSlot}},
         {{0, kHatSlot}, {0, kSwordSlot}},
         {kSwordSlot, kHatSlot},
         70,
         90},
        {"trash worn in the cloak slot onto the worn hat",
         {{kHat, 5, kHatSlot}, {kBreastplate, 30, kCloakSlot}},
         {{1, kHatSlot}},
         {kCloakSlot, kHatSlot},
         0,
         35},
        {"trash worn as the sword onto the worn hat",
         {{kHelmet, 20, kSwordSlot}, {kHat, 5, kHatSlot}},
         {{0, kHatSlot}},
         {kHatSlot, kSwordSlot},
         5,
         25},
        {"the worn hat onto trash worn as the sword",
         {{kHelmet, 20, kSwordSlot}, {kHat, 5, kHatSlot}},
         {{1, kSwordSlot}},
         {kHatSlot, kSwordSlot},
         5,
         25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (UIItem* item : inv->ItemContainer)
            if (item->CurrentSlot >= 0) inv->RemoveItem(*item);
        PP->EquipPower = PP->SwordPower = 0;
        std::vector<UIItem*> items;
        for (const Worn& w : c.worn) items.push_back(&Add(w.id, w.power));
        for (size_t i = 0; i < c.worn.size(); ++i) Drag(*items[i], c.worn[i].slot);
        for (const auto& [i, target] : c.drags) Drag(*items[static_cast<size_t>(i)], target);
        for (size_t i = 0; i < c.worn.size(); ++i) EXPECT_EQ(items[i]->CurrentSlot, c.slots[i]) << i;
        EXPECT_EQ(PP->SwordPower, c.sword);
        EXPECT_EQ(PP->EquipPower, c.equip);
        ExpectConsistent();
    }
}

TEST_F(InventoryTest, RemovingAnItemFreesItsContainerAndTakesWornPowerOff) {
    UIItem& sword = Add(kSword, 45);
    UIItem& book = Add(kBook);
    Drag(sword, kSwordSlot);
    ASSERT_EQ(inv->ItemCount, 1);

    inv->RemoveItem(sword);
    EXPECT_EQ(PP->EquipPower, 0);
    EXPECT_EQ(PP->SwordPower, 0);
    EXPECT_EQ(inv->ItemCount, 1);
    EXPECT_EQ(sword.CurrentSlot, -1);
    EXPECT_EQ(Slot(kSwordSlot).ItemInSlot, -1);
    EXPECT_FALSE(sword.Object().ActiveInHierarchy());
    ExpectConsistent();

    inv->RemoveItem(book);
    EXPECT_EQ(inv->ItemCount, 0);
    ExpectConsistent();

    // The freed container is reused; food draws no power and the old value stays unread.
    inv->NewItem(kFood);
    EXPECT_EQ(inv->LastNewItem, &sword);
    EXPECT_EQ(sword.CurrentSlot, 0);
    EXPECT_EQ(sword.EquipPower, 45);
    ExpectConsistent();
}

TEST_F(InventoryTest, PanelOpensClosesAndShowsOneEquipmentSlotPerIntelligenceGrade) {
    platform::UiObject& panel = h.Object("InventoryPanel");
    EXPECT_FALSE(panel.activeSelf);
    ASSERT_TRUE(h.Press("InventoryButton"));
    EXPECT_TRUE(panel.activeSelf);
    for (int k = Inventory::kOrdinarySlots; k < Inventory::kSlots; ++k) EXPECT_FALSE(Slot(k).Object().activeSelf) << k;
    ASSERT_TRUE(h.Press("InventoryClose"));
    EXPECT_FALSE(panel.activeSelf);

    PS->Intelligence = 2;
    h.Press("InventoryButton");
    for (int k = Inventory::kOrdinarySlots; k < Inventory::kSlots; ++k)
        EXPECT_EQ(Slot(k).Object().activeSelf, k < Inventory::kOrdinarySlots + 2) << k;

    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.activeSelf);
}

TEST_F(InventoryTest, PointerDragMovesAnItemOntoTheSlotUnderThePointer) {
    h.Press("InventoryButton");
    UIItem& book = Add(kBook);
    float x, y, tx, ty;
    book.Object().WorldCenter(x, y);
    Slot(7).Object().WorldCenter(tx, ty);

    platform::UiObject& root = h.Scene().root;
    platform::PointerInput input;
    input.Down(root, x, y);
    input.Move(root, x + 20, y);
    // The dragged item's slot is drawn last, over the other slots.
    EXPECT_EQ(Slot(0).Object().SiblingIndex(), Inventory::kSlots - 1);
    input.Move(root, tx, ty);
    input.Up(root, tx, ty);
    EXPECT_EQ(book.CurrentSlot, 7);
    EXPECT_EQ(book.Object().rect.x, 0);
    EXPECT_EQ(book.Object().rect.y, 0);
    ExpectConsistent();
}

}  // namespace
