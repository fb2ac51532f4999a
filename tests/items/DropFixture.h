#pragma once
// A run with an empty bag and multipliers that tell the gains apart, for the drop targets
// that use items up (the eat and discard buttons).
#include <string>
#include <vector>

#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "items/UISlot.h"
#include "run/DungeonFixture.h"

class DropFixture : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        // The new run's book and food make room for what each test uses up.
        for (UIItem* item : Inv->ItemContainer)
            if (item->CurrentSlot >= 0) Inv->RemoveItem(*item);
        PP->StageMultiplier = 2;
        PP->StageGenMultiplier = 3;
        PP->StageExpMultiplier = 4;
    }

    UIItem& Add(int id, float power = 0) {
        if (items::IsEquipment(id)) h.Script().Real(power);
        Inv->NewItem(id);
        return *Inv->LastNewItem;
    }

    // Drops the item on the target; the lines it logged, oldest first. `saved` tells whether
    // the drop ended with the profile written.
    std::vector<std::string> Drop(UIItem& item, const char* target) {
        const auto logged = PA->LinesLogged;
        const std::size_t debugLines = h.DebugLines().size();
        h.Drag(item.Object(), h.Object(target));
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        saved = h.DebugLines().size() > debugLines && h.DebugLines().back() == "Player data saved!";
        const std::vector<std::string> lines = LogLines();
        const auto added = static_cast<std::ptrdiff_t>(PA->LinesLogged - logged);
        return {lines.end() - added, lines.end()};
    }

    // The item left its slot for the holding place.
    void ExpectFreed(const UIItem& item, int slot) {
        EXPECT_EQ(item.CurrentSlot, -1);
        EXPECT_EQ(Inv->ISlots[slot]->ItemInSlot, -1);
        EXPECT_EQ(item.Object().parent(), Inv->Holder);
    }

    const auto& EatText() { return G().texts.EatText; }

    bool saved = false;
};
