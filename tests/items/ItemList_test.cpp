#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "items/ItemList.h"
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
    const auto& items = parts.IList->items;
    ASSERT_GE(items.size(), 31u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(items[c.id].name, c.name);
        EXPECT_EQ(items[c.id].description, c.description);
        EXPECT_EQ(items[c.id].description2, c.description2);
    }
    for (int id = 0; id < 31; ++id) {
        EXPECT_EQ(items[id].id, id);
        EXPECT_FALSE(items[id].name.empty()) << id;
    }
}

TEST_F(ItemListTest, UpdateListRewritesTextsInTheCurrentLanguageAndKeepsIdsAndPictures) {
    const std::string picture = parts.IList->items[13].img;
    SetLanguage("ru_RU");
    parts.IList->UpdateList();
    const auto& items = parts.IList->items;
    EXPECT_EQ(items.size(), 31u);
    EXPECT_EQ(items[0].name, "Как сделать выбор?");
    EXPECT_EQ(items[13].description2, "Даёт силу, очки зла, гены и знания. Отнимает от 0 до 6 жизней.");
    EXPECT_EQ(items[13].img, picture);
    EXPECT_EQ(items[13].id, 13);
}

TEST_F(ItemListTest, TypeRuleByIdRange) {
    struct Case {
        int id;
        int32_t type;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {0, 0, "Book", "Книга"},        {9, 0, "Book", "Книга"},        {10, 1, "Food", nullptr},
        {16, 1, "Food", nullptr},       {17, 2, "Trash", nullptr},      {23, 2, "Trash", nullptr},
        {24, 3, "Nice stuff", nullptr}, {28, 3, "Nice stuff", nullptr}, {29, 4, "Drevan's note", "Записка Древана"},
        {30, 5, "Stone", "Камень"},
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
    item.NewItemType(12);
    for (int id : {31, 100, -1}) {
        item.NewItemType(id);
        EXPECT_EQ(item.ItemType, 1) << id;
        EXPECT_EQ(item.ItemTypeName, "Food") << id;
    }
}

}  // namespace
