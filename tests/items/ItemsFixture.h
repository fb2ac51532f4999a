#pragma once
// A small scene with the inventory panel and the components it talks to, texts in English
// and a scripted random source, so every draw a test does not expect fails it.
#include <gtest/gtest.h>

#include <string>

#include "game/Codes.h"
#include "game/SceneContext.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ItemList.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "items/UISlot.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "scenes/InventoryPanel.h"
#include "shell/LManager.h"
#include "support/Harness.h"

class ItemsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage("en_US");
        h.Load("Items", [this](platform::Scene& scene, Game& game) {
            // The run's components are added without their peers: the test gives them theirs.
            SceneContext c(game, scene);
            PA = &scene.Add<PlayerActions>(c);
            PP = &scene.Add<PlayerPoints>(c);
            PS = &scene.Add<PlayerSkills>(c);
            Tech = &scene.Add<Techniques>(c);
            PA->PP = PP;
            PA->PS = PS;
            PA->Tech = Tech;
            for (int i = 0; i < 15; ++i) PA->PlayerLog[i] = &scene.root.AddChild("Log" + std::to_string(i));
            scene.root.AddChild("InventoryButton");
            scenes::Build(scene.root, InventoryLayout());
            WireInventoryPanel(c);
            c.Connect();
            IList = c.IList;
            inv = c.Inventory;
        });
        PP->StageMultiplier = 1;
    }

    // Fills the text tables in a language, as the menu does before the game scene starts.
    void SetLanguage(const std::string& language) {
        LManager texts(h.GameContext());
        texts.CLanguage = language;
        texts.LLText();
    }

    // Adds an item; equipment draws its power, so the test queues that draw.
    UIItem& Add(int id, float power = 0) {
        if (items::IsEquipment(id)) h.Script().Real(power);
        inv->NewItem(id);
        return *inv->LastNewItem;
    }

    UISlot& Slot(int k) { return *inv->ISlots[k]; }
    void Drag(UIItem& item, int slot) { h.Drag(item.Object(), Slot(slot).Object()); }
    std::string LastLog() const { return PA->LogLength ? PA->PlayerLog[PA->LogLength - 1]->text : ""; }

    // The invariants every step must keep: slots and containers agree both ways, the count
    // matches the ordinary slots, a container lies where its object is, and only equipment
    // is worn (without the evolution, only the slot's own kind).
    void ExpectConsistent() {
        int ordinary = 0;
        for (int k = 0; k < Inventory::kSlots; ++k) {
            const int n = Slot(k).ItemInSlot;
            if (n < 0) continue;
            ASSERT_LT(n, Inventory::kContainers);
            const UIItem& item = *inv->ItemContainer[n];
            EXPECT_EQ(item.CurrentSlot, k) << "slot " << k;
            EXPECT_EQ(item.Object().parent(), &Slot(k).Object()) << "slot " << k;
            if (k < Inventory::kOrdinarySlots) {
                ++ordinary;
            } else {
                EXPECT_TRUE(items::IsEquipment(item.IId)) << "slot " << k;
                if (PP->TreeEvo[evo::kIngenious] != 1) {
                    EXPECT_EQ(item.IId, Inventory::OwnKind(k)) << "slot " << k;
                }
            }
        }
        for (const UIItem* item : inv->ItemContainer) {
            if (item->CurrentSlot >= 0) {
                EXPECT_EQ(Slot(item->CurrentSlot).ItemInSlot, item->ItemNumber);
            }
        }
        EXPECT_EQ(inv->ItemCount, ordinary);
    }

    testing_support::Harness h{{.scripted = true, .seed = 1, .dataDir = {}}};
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    Inventory* inv = nullptr;
    ItemList* IList = nullptr;
};
