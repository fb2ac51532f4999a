#include "items/ItemRows.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Random.h"

namespace {

// A pool draws one whole number from its first id over as many ids as it has rows, and the
// number picks its row in id order: consecutive pools draw the id itself, as they always did.
TEST(ItemRows, APoolDrawsOneNumberOverItsRows) {
    struct Case {
        uint32_t pools;
        int32_t drawn;
        int32_t id;
        const char* range;
    };
    const Case cases[] = {
        {pool::kBooks, 9, item::kSurvivalBook, "int 0..9"},
        {pool::kFirstBooks, 8, item::kLastSkillBook, "int 0..8"},
        {pool::kFoods, 10, item::kFirstFood, "int 10..16"},
        {pool::kMushrooms, 12, item::kLastMushroom, "int 10..12"},
        {pool::kEquipment, 28, item::kSlippers, "int 17..28"},
        {pool::kOutfits, 24, item::kSword, "int 24..28"},
        // Two pools apart: the number runs on past the books into the outfits.
        {pool::kBooks | pool::kOutfits, 10, item::kSword, "int 0..14"},
        {pool::kBooks | pool::kOutfits, 14, item::kSlippers, "int 0..14"},
    };
    for (const Case& c : cases) {
        std::string failure;
        platform::ScriptedRandom random([&](const std::string& m) { failure = m; });
        random.Int(c.drawn);
        EXPECT_EQ(items::Draw(random, c.pools), c.id) << c.range;
        EXPECT_EQ(failure, "") << c.range;
        EXPECT_NE(random.History().find(c.range), std::string::npos) << random.History();
    }
}

TEST(ItemRows, EachEquipmentSlotHasTheNiceStuffOfItsOwn) {
    const int32_t own[] = {item::kSword, item::kHat, item::kCloak, item::kPanties, item::kSlippers};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(items::OwnKind(10 + k), own[k]) << "slot " << 10 + k;
    for (int slot : {-1, 0, 9, 15}) EXPECT_EQ(items::OwnKind(slot), -1) << "slot " << slot;
}

}  // namespace
