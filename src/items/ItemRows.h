#pragma once
// The item catalogue as data: one row per item id, one per item type. An item is its row
// here, its texts and its picture; every kind test, draw and meal reads the rows.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/Codes.h"
#include "game/TextIds.h"

namespace platform {
class Random;
}

// The draws an item may come out of, as bits of ItemRow::finds. A draw takes the rows of its
// pool in id order, so a pool of consecutive ids draws the whole number it always drew.
namespace pool {
inline constexpr uint32_t kBooks = 1;       // a book find, the shop's books
inline constexpr uint32_t kFirstBooks = 2;  // the book a new run starts with
inline constexpr uint32_t kFoods = 4;       // a food find, the shop's food, a greedy find
inline constexpr uint32_t kMushrooms = 8;   // any find on a mushroom floor but a note
inline constexpr uint32_t kEquipment = 16;  // an equipment find, a greedy find
inline constexpr uint32_t kOutfits = 32;    // the shop's outfits
}  // namespace pool

// What a meal does after its log line and its gains.
enum class Then { kNothing, kLearn, kOpenNote, kReadTablet, kPoison, kRestoreDrawn, kLoseDrawn, kBloodClot, kRestore };

struct Eating {
    int log;  // the EatText line that opens the meal; -1 for none
    // The largest gain of each kind; each above zero is drawn, in this order.
    float power, wickedness, knowledge, genes;
    Then then;
    // The skill a book teaches (-1 for none), the odds against poison, the lives drawn or restored.
    int n;
};

struct ItemRow {
    int32_t id;
    int32_t type;
    // ILText indices of the name, the description and the second description.
    int name, description, description2;
    const char* sprite;
    int slot;  // the equipment slot that is its own; -1 for none
    uint32_t finds;
    Eating eating;
};

struct ItemTypeRow {
    bool inItemList;  // the name is an ILText entry, else an OtherText one
    int name;
    const char* colour;   // the appraisal's colour
    bool omnivorousOnly;  // eaten only by a hero with the Omnivorous node
};

namespace items {
namespace table {
using enum Then;
using namespace pool;
using namespace itemtype;

inline constexpr Eating kTrashMeal = {text::kAteTrash, 15, 150, 50, 50, kNothing, 0};
inline constexpr Eating kNiceMeal = {text::kAteNiceStuff, 30, 300, 100, 100, kNothing, 0};

// clang-format off
inline constexpr ItemRow kRows[] = {
    // id, type, ILText of the name, the description and the second description,
    //     sprite, slot, finds, eating: log, power, wickedness, knowledge, genes, then, n
    {0, kBook, text::kIntuitionBook, text::kSkillBookAbout, text::kIntuitionBookEffect,
        "item-0", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 1}},
    {1, kBook, text::kIntelligenceBook, text::kSkillBookAbout, text::kIntelligenceBookEffect,
        "item-1", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 2}},
    {2, kBook, text::kGreedBook, text::kSkillBookAbout, text::kGreedBookEffect,
        "item-2", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 3}},
    {3, kBook, text::kVilenessBook, text::kSkillBookAbout, text::kVilenessBookEffect,
        "item-3", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 4}},
    {4, kBook, text::kGrudgeBook, text::kSkillBookAbout, text::kGrudgeBookEffect,
        "item-4", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 5}},
    {5, kBook, text::kCowardiceBook, text::kSkillBookAbout, text::kCowardiceBookEffect,
        "item-5", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 6}},
    {6, kBook, text::kInsanityBook, text::kSkillBookAbout, text::kInsanityBookEffect,
        "item-6", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 7}},
    {7, kBook, text::kObsessionBook, text::kSkillBookAbout, text::kObsessionBookEffect,
        "item-7", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 8}},
    {8, kBook, text::kVanityBook, text::kSkillBookAbout, text::kVanityBookEffect,
        "item-8", -1, kBooks | kFirstBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, 9}},
    {9, kBook, text::kSurvivalBook, text::kSurvivalBookAbout, text::kSurvivalBookEffect,
        "item-9", -1, kBooks, {text::kBookEaten, 0, 0, 0, 0, kLearn, -1}},
    {10, kFood, text::kDeliciousMushroom, text::kDeliciousMushroomAbout, text::kDeliciousMushroomEffect,
        "item-10", -1, kFoods | kMushrooms, {text::kFoodEaten, 30, 0, 0, 30, kPoison, 4}},
    {11, kFood, text::kEvilMushroom, text::kEvilMushroomAbout, text::kEvilMushroomEffect,
        "item-11", -1, kFoods | kMushrooms, {text::kFoodEaten, 0, 1000, 0, 30, kPoison, 4}},
    {12, kFood, text::kLuminousMushroom, text::kLuminousMushroomAbout, text::kLuminousMushroomEffect,
        "item-12", -1, kFoods | kMushrooms, {text::kFoodEaten, 0, 0, 0, 30, kRestoreDrawn, 4}},
    {13, kFood, text::kScarySkull, text::kScarySkullAbout, text::kScarySkullEffect,
        "item-13", -1, kFoods, {text::kFoodEaten, 150, 7000, 300, 300, kLoseDrawn, 7}},
    {14, kFood, text::kLarva, text::kLarvaAbout, text::kLarvaEffect,
        "item-14", -1, kFoods, {text::kFoodEaten, 0, 0, 0, 30, kPoison, 10}},
    {15, kFood, text::kBloodClot, text::kBloodClotAbout, text::kBloodClotEffect,
        "item-15", -1, kFoods, {text::kFoodEaten, 0, 0, 0, 200, kBloodClot, 0}},
    {16, kFood, text::kFroggy, text::kFroggyAbout, text::kFroggyEffect,
        "item-16", -1, kFoods, {text::kFoodEaten, 0, 0, 0, 60, kRestore, 1}},
    {17, kTrash, text::kIronHelmet, text::kTrashAbout, text::kTrashEffect,
        "item-17", -1, kEquipment, kTrashMeal},
    {18, kTrash, text::kMysteryMantle, text::kTrashAbout, text::kTrashEffect,
        "item-18", -1, kEquipment, kTrashMeal},
    {19, kTrash, text::kIronPants, text::kTrashAbout, text::kTrashEffect,
        "item-19", -1, kEquipment, kTrashMeal},
    {20, kTrash, text::kIronGloves, text::kTrashAbout, text::kTrashEffect,
        "item-20", -1, kEquipment, kTrashMeal},
    {21, kTrash, text::kStaff, text::kTrashAbout, text::kTrashEffect,
        "item-21", -1, kEquipment, kTrashMeal},
    {22, kTrash, text::kIronLeggings, text::kTrashAbout, text::kTrashEffect,
        "item-22", -1, kEquipment, kTrashMeal},
    {23, kTrash, text::kBreastplate, text::kTrashAbout, text::kTrashEffect,
        "item-23", -1, kEquipment, kTrashMeal},
    {24, kNiceStuff, text::kSword, text::kSwordAbout, text::kOutfitEffect,
        "item-24", 10, kEquipment | kOutfits, kNiceMeal},
    {25, kNiceStuff, text::kHat, text::kHatAbout, text::kOutfitEffect,
        "item-25", 11, kEquipment | kOutfits, kNiceMeal},
    {26, kNiceStuff, text::kCloak, text::kCloakAbout, text::kOutfitEffect,
        "item-26", 12, kEquipment | kOutfits, kNiceMeal},
    {27, kNiceStuff, text::kPanties, text::kPantiesAbout, text::kOutfitEffect,
        "item-27", 13, kEquipment | kOutfits, kNiceMeal},
    {28, kNiceStuff, text::kSlippers, text::kSlippersAbout, text::kOutfitEffect,
        "item-28", 14, kEquipment | kOutfits, kNiceMeal},
    {29, kNote, text::kNoteItem, text::kNoteItemAbout, text::kNoteItemEffect,
        "item-29", -1, 0, {-1, 0, 0, 0, 0, kOpenNote, 0}},
    {30, kAbilityTablet, text::kAbilityTablet, text::kAbilityTabletAbout, text::kAbilityTabletEffect,
        "item-30", -1, 0, {-1, 0, 0, 0, 0, kReadTablet, 0}},
};

// By item type, book to ability tablet.
inline constexpr ItemTypeRow kTypes[] = {
    {false, text::kBookType, "<color=#7D7AFF>", false},
    {false, text::kFoodType, "<color=#88FF9C>", false},
    {false, text::kTrashType, "<color=#FFF767>", true},
    {false, text::kNiceStuffType, "<color=#FF9999>", true},
    {false, text::kNoteType, "<color=#D4D4D4>", false},
    {true, text::kStoneType, "<color=#7D7AFF>", false},
};
// clang-format on
}  // namespace table

using table::kRows;
using table::kTypes;

inline constexpr int32_t kKinds = static_cast<int32_t>(std::size(kRows));

constexpr bool IsItem(int32_t id) { return id >= 0 && id < kKinds; }
// Trash and nice stuff can be worn; they come with an equipment power.
constexpr bool IsEquipment(int32_t id) {
    return IsItem(id) && (kRows[id].type == itemtype::kTrash || kRows[id].type == itemtype::kNiceStuff);
}
constexpr bool IsTrash(int32_t id) { return IsItem(id) && kRows[id].type == itemtype::kTrash; }
constexpr bool IsNiceStuff(int32_t id) { return IsItem(id) && kRows[id].type == itemtype::kNiceStuff; }

// The item whose own slot is `slot`; -1 for none.
constexpr int32_t OwnKind(int slot) {
    for (const ItemRow& row : kRows)
        if (row.slot == slot && slot >= 0) return row.id;
    return -1;
}

// An id of the pools, drawn as one whole number from the first row's id over the rows.
int32_t Draw(platform::Random& random, uint32_t pools);

}  // namespace items
