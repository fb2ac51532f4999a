#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/TextIds.h"
#include "items/Inventory.h"
#include "items/ItemList.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "platform/PointerInput.h"
#include "platform/Scene.h"
#include "run/RunFixture.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using testing_support::Box;
using testing_support::Overlap;
using testing_support::WorldBox;
using testing_support::WrappedHeight;

Inventory* FindInventory(platform::Scene& scene) {
    for (const auto& c : scene.Components())
        if (auto* inventory = dynamic_cast<Inventory*>(c.get())) return inventory;
    return nullptr;
}

// The panel as the player meets it in the game screen.
TEST(InventoryPanel, OpensFromTheGameScreenShowsTheItemsAndClosesWithEscape) {
    testing_support::Harness h;
    h.LoadGameScene("Menu");
    h.LoadGameScene("Game");
    Inventory* inventory = FindInventory(h.Scene());
    ASSERT_NE(inventory, nullptr);

    platform::UiObject& panel = h.Object("InventoryPanel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("InventoryButton"));
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_EQ(h.Object("InventoryTitle").text, "Inventory");
    for (const char* target : {"EatButton", "RemoveButton", "AppraisalButton"})
        EXPECT_TRUE(h.Object(target).ActiveInHierarchy()) << target;

    EXPECT_GT(inventory->ItemCount, 0);  // a new run starts with a book and food
    for (const UIItem* item : inventory->ItemContainer) {
        if (item->CurrentSlot < 0) continue;
        EXPECT_TRUE(item->Object().ActiveInHierarchy()) << item->ItemNumber;
        EXPECT_EQ(item->Picture().sprite, "item-" + std::to_string(item->IId)) << item->ItemNumber;
    }

    // Escape leaves a panel under the guide's page open; the opening page is put away.
    h.Object("TutorialPanel").activeSelf = false;
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

class InventoryLayout : public RunFixture {
protected:
    // Upright, and on a window's side with larger text.
    void ExpectFits(const std::string& name, const std::string& text) {
        const platform::UiObject& label = h.Object(name);
        auto check = [&] {
            EXPECT_LE(WrappedHeight(text, label.fontSize, label.rect.w), label.rect.h) << name << ": " << text;
        };
        check();
        testing_support::ForEachWindow(h.Scene(), check);
    }
};

TEST_F(InventoryLayout, LabelsHoldTheirLongestTextInBothLanguages) {
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        StartRun({way::kGoAhead}, language);
        const TextTables& t = G().texts;
        ExpectFits("InventoryTitle", t.DText[6]);
        ExpectFits("AppraisalText", t.DText[7]);
        ExpectFits("ItemDescription", t.DText[40]);
        ExpectFits("InventoryItemName", t.UiText[text::kInventoryHint]);
        // Every item at the highest grade, with the largest powers a deep floor gives.
        PS->Appraisal = 5;
        Tech->Abilities[technique::kSwordMastery] = 5;
        PP->TreeEvo[evo::kIngenious] = 1;
        PP->StageMultiplier = 100;
        Inventory& inventory = *Inv;
        for (int id = 0; id < items::kKinds; ++id) {
            for (UIItem* item : inventory.ItemContainer)
                if (item->CurrentSlot >= 0) inventory.RemoveItem(*item);
            if (items::IsEquipment(id)) h.Script().Real(150);
            ASSERT_TRUE(inventory.NewItem(id));
            h.Drag(inventory.LastNewItem->Object(), h.Object("AppraisalButton"));
            const std::string& described = h.Object("ItemDescription").text;
            ExpectFits("ItemDescription", described);
            // The tooltip of a held item tells the same, under the name the strip shows.
            ExpectFits("ItemTooltipText", described);
            ExpectFits("InventoryItemName", Get<ItemList>().items[id].name);
            ExpectFits("ItemTooltipName", Get<ItemList>().items[id].name);
        }
    }
}

TEST_F(InventoryLayout, DescriptionKeepsClearOfTheSlotsAndTheDropTargetsInEveryWindow) {
    StartRun();
    auto inside = [](const Box& in, const Box& out) {
        return in.left >= out.left && in.right <= out.right && in.bottom >= out.bottom && in.top <= out.top;
    };
    // Upright, and on a window's side where the drop targets leave the description its column.
    auto check = [&] {
        const Box panel = WorldBox(h.Object("InventoryPanel"));
        const Box description = WorldBox(h.Object("ItemDescriptionPanel"));
        EXPECT_TRUE(inside(description, panel));
        EXPECT_TRUE(inside(WorldBox(h.Object("ItemDescription")), description));
        EXPECT_TRUE(inside(WorldBox(h.Object("ItemDescriptionClose")), description));
        EXPECT_FALSE(Overlap(WorldBox(h.Object("ItemDescription")), WorldBox(h.Object("ItemDescriptionClose"))));
        // The tooltip lies where the description does, its name above its text.
        const Box tooltip = WorldBox(h.Object("ItemTooltip"));
        EXPECT_TRUE(inside(tooltip, description) && inside(description, tooltip));
        EXPECT_TRUE(inside(WorldBox(h.Object("ItemTooltipName")), tooltip));
        EXPECT_TRUE(inside(WorldBox(h.Object("ItemTooltipText")), tooltip));
        EXPECT_FALSE(Overlap(WorldBox(h.Object("ItemTooltipName")), WorldBox(h.Object("ItemTooltipText"))));
        std::vector<std::string> others = {"InventoryTitle", "InventoryClose",  "EatButton",
                                           "RemoveButton",   "AppraisalButton", "InventoryItemName"};
        for (int k = 0; k < Inventory::kSlots; ++k) others.push_back("Slot" + std::to_string(k));
        for (const std::string& name : others) {
            const Box box = WorldBox(h.Object(name));
            EXPECT_TRUE(inside(box, panel)) << name;
            EXPECT_FALSE(Overlap(box, description)) << name;
        }
    };
    check();
    testing_support::ForEachWindow(h.Scene(), check);
}

}  // namespace
