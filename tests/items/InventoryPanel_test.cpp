#include <gtest/gtest.h>

#include <string>

#include "items/Inventory.h"
#include "items/UIItem.h"
#include "platform/PointerInput.h"
#include "platform/Scene.h"
#include "support/Harness.h"

namespace {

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

    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

}  // namespace
