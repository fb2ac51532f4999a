#include "items/ItemList.h"

#include <array>

#include "game/Game.h"

namespace {
// ILText indices of each id's name, description and second description.
struct TextIndex {
    int name, description, description2;
};
constexpr std::array<TextIndex, item::kKinds> kTexts = {{
    {0, 1, 2},    {3, 1, 4},    {5, 1, 6},    {7, 1, 8},    {9, 1, 10},   {11, 1, 12},  {13, 1, 14},  {15, 1, 16},
    {17, 1, 18},  {19, 20, 21}, {22, 23, 24}, {25, 26, 27}, {28, 29, 30}, {31, 32, 33}, {34, 35, 36}, {37, 38, 39},
    {40, 41, 42}, {43, 44, 45}, {46, 44, 45}, {47, 44, 45}, {48, 44, 45}, {49, 44, 45}, {50, 44, 45}, {51, 44, 45},
    {52, 53, 54}, {55, 56, 54}, {57, 58, 54}, {59, 60, 54}, {61, 62, 54}, {63, 64, 65}, {66, 67, 68},
}};
}  // namespace

ItemList::ItemList(Game& game) : game_(game) {}

void ItemList::Awake() { UpdateList(); }

void ItemList::UpdateList() {
    // Every id must have an entry: the inventory and the appraisal look entries up by id.
    while (items.size() < kTexts.size()) {
        Item blank;
        blank.id = static_cast<int32_t>(items.size());
        items.push_back(blank);
    }
    const auto& IL = game_.texts.ILText;
    for (size_t k = 0; k < kTexts.size(); ++k) {
        items[k].name = IL[kTexts[k].name];
        items[k].description = IL[kTexts[k].description];
        items[k].description2 = IL[kTexts[k].description2];
    }
}
