#include <gtest/gtest.h>

#include "game/Codes.h"
#include "items/ItemList.h"
#include "items/ItemRows.h"
#include "items/ItemsFixture.h"
#include "items/UIItem.h"

namespace {

class ItemListTest : public ItemsFixture {};

TEST_F(ItemListTest, CatalogueTakesItsTextsFromTheTableAsStored) {
    struct Case {
        int id;
        const char* name;
        const char* description;
        const char* description2;
    };
    const Case cases[] = {
        {0, "How to make a choise?", "Skill book.", "Can teach you how to use your Intuition."},
        {8, "How to Win Friends & Influence People", "Skill book.", "Can teach how to be Vain."},
        {9, "My survival in the dungeon", "Interesting book.", "Gives you some Knowledge."},
        {13, "Scary skull", "Evil thing. It can kill you. Don’t eat it.",
         "Gives Power, Wickedness, Genes and Knowlesge points. Takes away 0-6 your lives."},
        {15, "Blood clot", "Someone's blood", "Gives you Gene points. 25% chance to lost 1-2 lives."},
        {16, "Froggy", "Nice and kind live being. Do not eat it.",
         "Give you Gene points. Restores from 1 to 2 your lives."},
        {18, "Mystery mantle", "Some kind of trash.", "The kind of garbage people use."},
        {23, "Breastplate", "Some kind of trash.", "The kind of garbage people use."},
        {24, "Sword", "Can slice enemies.", "Increases your power."},
        {28, "Slippers", "Grants you lightness and comfort.", "Increases your power."},
        {29, "Drevan's note", "Drevan's notes on the dungeon.",
         "Someone left notes about their experiences, suffering and endless wanderings in the dungeon."},
        {30, "Ability tablet", "Difficult to learn but worth it.",
         "You need to find previous parts to use the ability of the required level."},
    };
    const auto& items = IList->items;
    ASSERT_GE(items.size(), static_cast<size_t>(items::kKinds));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(items[c.id].name, c.name);
        EXPECT_EQ(items[c.id].description, c.description);
        EXPECT_EQ(items[c.id].description2, c.description2);
    }
    for (int id = 0; id < items::kKinds; ++id) {
        EXPECT_EQ(items[id].id, id);
        EXPECT_FALSE(items[id].name.empty()) << id;
    }
}

TEST_F(ItemListTest, UpdateListRewritesTextsInTheCurrentLanguageAndKeepsIdsAndPictures) {
    const std::string picture = IList->items[item::kScarySkull].img;
    SetLanguage("ru_RU");
    IList->UpdateList();
    const auto& items = IList->items;
    EXPECT_EQ(items.size(), static_cast<size_t>(items::kKinds));
    EXPECT_EQ(items[item::kFirstBook].name, "Как сделать выбор?");
    EXPECT_EQ(items[item::kScarySkull].description2, "Даёт силу, очки зла, гены и знания. Отнимает от 0 до 6 жизней.");
    EXPECT_EQ(items[item::kScarySkull].img, picture);
    EXPECT_EQ(items[item::kScarySkull].id, item::kScarySkull);
}

TEST_F(ItemListTest, TypeRuleByIdRange) {
    struct Case {
        int id;
        int32_t type;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {item::kFirstBook, itemtype::kBook, "Book", "Книга"},
        {item::kLastBook, itemtype::kBook, "Book", "Книга"},
        {item::kFirstFood, itemtype::kFood, "Food", nullptr},
        {item::kLastFood, itemtype::kFood, "Food", nullptr},
        {item::kFirstTrash, itemtype::kTrash, "Trash", nullptr},
        {item::kLastTrash, itemtype::kTrash, "Trash", nullptr},
        {item::kFirstNiceStuff, itemtype::kNiceStuff, "Nice stuff", nullptr},
        {item::kLastNiceStuff, itemtype::kNiceStuff, "Nice stuff", nullptr},
        {item::kNote, itemtype::kNote, "Drevan's note", "Записка Древана"},
        {item::kAbilityTablet, itemtype::kAbilityTablet, "Stone", "Камень"},
    };
    UIItem& item = *inv->ItemContainer[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        item.NewItemType(c.id);
        EXPECT_EQ(item.ItemType, c.type);
        EXPECT_EQ(item.ItemTypeName, c.english);
    }
    SetLanguage("ru_RU");
    for (const Case& c : cases) {
        if (!c.russian) continue;
        SCOPED_TRACE(c.id);
        item.NewItemType(c.id);
        EXPECT_EQ(item.ItemTypeName, c.russian);
    }
}

TEST_F(ItemListTest, IdOutsideTheCatalogueChangesNoType) {
    UIItem& item = *inv->ItemContainer[0];
    item.NewItemType(item::kLastMushroom);
    for (int id : {items::kKinds, 100, -1}) {
        item.NewItemType(id);
        EXPECT_EQ(item.ItemType, itemtype::kFood) << id;
        EXPECT_EQ(item.ItemTypeName, "Food") << id;
    }
}

}  // namespace
