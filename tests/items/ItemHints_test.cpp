#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "items/DropFixture.h"
#include "items/Inventory.h"
#include "items/ItemList.h"
#include "items/UIItem.h"
#include "platform/PointerInput.h"

namespace {

// The open inventory, every equipment slot shown, handled through the pointer as a player does.
class ItemHints : public DropFixture {
protected:
    void SetUp() override {
        DropFixture::SetUp();
        h.Object("TutorialPanel").activeSelf = false;  // a new profile's tutorial covers the screen
        ASSERT_TRUE(h.Press("InventoryButton"));
        for (int k = Inventory::kOrdinarySlots; k < Inventory::kSlots; ++k) Inv->ISlots[k]->Object().activeSelf = true;
    }

    void Press(const UIItem& item) {
        float x, y;
        item.Object().WorldCenter(x, y);
        input.Down(h.Scene().root, x, y);
    }
    // Off the centre, as a hand is.
    void MoveTo(const std::string& target) {
        h.Object(target).WorldCenter(x_, y_);
        x_ += 20;
        y_ -= 20;
        input.Move(h.Scene().root, x_, y_);
    }
    void Release() { input.Up(h.Scene().root, x_, y_); }
    // The mark on a drop target: "takes", "refuses" or "" for none.
    std::string Mark(const std::string& target) {
        const platform::UiObject* takes = h.Scene().Find(target + "Takes");
        const platform::UiObject* refuses = h.Scene().Find(target + "Refuses");
        if (takes && takes->ActiveInHierarchy()) return "takes";
        if (refuses && refuses->ActiveInHierarchy()) return "refuses";
        return "";
    }

    platform::PointerInput input;

private:
    float x_ = 0, y_ = 0;  // where the pointer was moved last
};

TEST_F(ItemHints, TheTargetUnderADraggedItemIsMarkedAsTheDropWillTreatIt) {
    struct Case {
        const char* name;
        std::vector<int> bag;  // into slots 0, 1, ...
        bool wearFirst;        // the first item is put on in its own slot before the drag
        const char* target;
        bool ingenious, omnivorous;
        int draws;  // what the drop draws: the gains of what is eaten
        const char* mark;
    };
    const Case cases[] = {
        {"a hat on the sword slot", {item::kHat}, false, "Slot10", false, false, 0, "refuses"},
        {"a hat on its own slot", {item::kHat}, false, "Slot11", false, false, 0, "takes"},
        {"trash on an empty equipment slot", {item::kLastTrash}, false, "Slot12", false, false, 0, "refuses"},
        {"trash worn by the ingenious", {item::kLastTrash}, false, "Slot12", true, false, 0, "takes"},
        {"a book onto food: a swap", {item::kFirstBook, item::kLarva}, false, "Slot1", false, false, 0, "takes"},
        {"a book to an empty slot", {item::kFirstBook}, false, "Slot5", false, false, 0, "takes"},
        {"a worn sword onto another sword", {item::kSword, item::kSword}, true, "Slot1", false, false, 0, "refuses"},
        {"trash in the mouth", {item::kLastTrash}, false, "EatButton", false, false, 0, "refuses"},
        {"trash in an omnivore's mouth", {item::kLastTrash}, false, "EatButton", false, true, 4, "takes"},
        {"a book in the mouth", {item::kFirstBook}, false, "EatButton", false, false, 1, "takes"},
        {"anything thrown away", {item::kLastTrash}, false, "RemoveButton", false, false, 0, "takes"},
        {"anything appraised", {item::kLastTrash}, false, "AppraisalButton", false, false, 0, "takes"},
        {"back to its own slot", {item::kFirstBook}, false, "Slot0", false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (UIItem* item : Inv->ItemContainer)
            if (item->CurrentSlot >= 0) Inv->RemoveItem(*item);
        h.Object("ItemDescriptionPanel").activeSelf = false;
        PP->TreeEvo[evo::kIngenious] = c.ingenious ? 1 : 0;
        PP->TreeEvo[evo::kOmnivorous] = c.omnivorous ? 1 : 0;
        std::vector<UIItem*> bag;
        for (int id : c.bag) bag.push_back(&Add(id, 10));
        UIItem& dragged = *bag.front();
        if (c.wearFirst) h.Drag(dragged.Object(), h.Object("Slot" + std::to_string(Inventory::kSwordSlot)));
        const int from = dragged.CurrentSlot;

        Press(dragged);
        MoveTo(c.target);
        EXPECT_EQ(Mark(c.target), c.mark);
        for (int k = 0; k < c.draws; ++k) h.Script().Real(0);
        Release();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();

        // A target marked as taking the item did something with it; any other left it be.
        const bool moved = dragged.CurrentSlot != from || h.Object("ItemDescriptionPanel").activeSelf;
        EXPECT_EQ(moved, std::string(c.mark) == "takes");
        EXPECT_EQ(Mark(c.target), "") << "the mark stays after the drop";
    }
}

TEST_F(ItemHints, AHeldItemTellsWhatTheAppraisalWouldAndHidesWhenLetGo) {
    const struct {
        int grade;
        int id;
    } cases[] = {{1, item::kSword}, {2, item::kLarva}, {4, item::kSword}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        PS->Appraisal = c.grade;
        Tech->Abilities[technique::kSwordMastery] = 2;
        UIItem& item = Add(c.id, 86.5f);
        h.Drag(item.Object(), h.Object("AppraisalButton"));
        const std::string appraised = h.Object("ItemDescription").text;
        const std::string name = c.grade >= 2 ? Get<ItemList>().items[c.id].name : item.ItemTypeName;

        Press(item);
        input.Advance(platform::PointerInput::kHoldSeconds / 2);
        EXPECT_FALSE(h.Object("ItemTooltip").ActiveInHierarchy()) << "shown before the hold";
        input.Advance(platform::PointerInput::kHoldSeconds / 2);
        EXPECT_TRUE(h.Object("ItemTooltip").ActiveInHierarchy());
        EXPECT_EQ(h.Object("ItemTooltipName").text, name);
        EXPECT_EQ(h.Object("ItemTooltipText").text, appraised);
        EXPECT_EQ(h.Object("InventoryItemName").text, name);
        Release();
        EXPECT_FALSE(h.Object("ItemTooltip").ActiveInHierarchy());
        EXPECT_EQ(h.Object("InventoryItemName").text, name) << "the name stays with the item let go";
        Inv->RemoveItem(item);
    }
}

TEST_F(ItemHints, TheNameOfADraggedItemGoesWithIt) {
    UIItem& larva = Add(item::kLarva);
    Press(larva);
    input.Advance(platform::PointerInput::kHoldSeconds);
    MoveTo("Slot4");  // the held item is dragged away: the tooltip gives way
    EXPECT_FALSE(h.Object("ItemTooltip").ActiveInHierarchy());
    EXPECT_EQ(h.Object("InventoryItemName").text, larva.ItemTypeName);
    Release();

    // Eaten: nothing of it is left to name.
    Press(larva);
    MoveTo("EatButton");
    h.Script().Real(0).Int(1);  // genes, then no poison
    Release();
    EXPECT_EQ(larva.CurrentSlot, -1);
    EXPECT_EQ(h.Object("InventoryItemName").text, G().texts.UiText[text::kInventoryHint]);
}

}  // namespace
