#include "items/ItemRows.h"

#include <tuple>

#include "game/TextTables.h"
#include "platform/Random.h"

namespace items {

static_assert(
    [] {
        for (int32_t id = 0; id < kKinds; ++id)
            if (kRows[id].id != id) return false;
        return true;
    }(),
    "row k of the catalogue describes item id k");

int32_t Draw(platform::Random& random, uint32_t pools) {
    int32_t first = -1;
    int32_t count = 0;
    for (const ItemRow& row : kRows) {
        if (!(row.finds & pools)) continue;
        if (first < 0) first = row.id;
        ++count;
    }
    int32_t nth = random.Range(first, first + count) - first;
    for (const ItemRow& row : kRows)
        if ((row.finds & pools) && nth-- == 0) return row.id;
    return first;
}

}  // namespace items
