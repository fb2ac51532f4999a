#include "items/ItemList.h"

#include "game/Game.h"
#include "game/SceneContext.h"
#include "items/ItemRows.h"

ItemList::ItemList(SceneContext& c) : game_(c.game) { c.IList = this; }

void ItemList::Awake() { UpdateList(); }

void ItemList::UpdateList() {
    // Every id must have an entry: the inventory and the appraisal look entries up by id.
    while (items.size() < static_cast<size_t>(items::kKinds)) {
        Item blank;
        blank.id = static_cast<int32_t>(items.size());
        items.push_back(blank);
    }
    const auto& IL = game_.texts.ILText;
    for (const ItemRow& row : items::kRows) {
        items[row.id].name = IL[row.name];
        items[row.id].description = IL[row.description];
        items[row.id].description2 = IL[row.description2];
    }
}
