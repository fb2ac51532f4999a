// Appraising items: the item stays in its slot, and the description panel tells more with
// every Appraisal grade, the power of equipment last.
#include <string>

#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "items/UISlot.h"
#include "platform/PointerInput.h"
#include "run/DungeonFixture.h"

namespace {

class AppraisalButtonTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        for (UIItem* item : Inv->ItemContainer)
            if (item->CurrentSlot >= 0) Inv->RemoveItem(*item);
        PP->StageMultiplier = 1;
    }

    UIItem& Add(int id, float power = 0) {
        if (items::IsEquipment(id)) h.Script().Real(power);
        Inv->NewItem(id);
        return *Inv->LastNewItem;
    }

    // Drops the item on the appraisal button; the panel's text.
    const std::string& Appraise(UIItem& item) {
        h.Drag(item.Object(), h.Object("AppraisalButton"));
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        return h.Object("ItemDescription").text;
    }

    platform::UiObject& Panel() { return h.Object("ItemDescriptionPanel"); }
};

// The first lines of a description: type, name, description, each in the type's colour.
const std::string kFood = "Appraisal I:\n<color=#88FF9C>Food</color>";
const std::string kSkull = kFood + "\n\nAppraisal II:\n<color=#88FF9C>Scary skull</color>";
const std::string kTrash =
    "Appraisal I:\n<color=#FFF767>Trash</color>\n\nAppraisal II:\n<color=#FFF767>Staff</color>"
    "\n\nAppraisal III:\n<color=#FFF767>Some kind of trash.</color>";
const std::string kTrashIV = kTrash + "\n\nAppraisal IV:\n<color=#FFF767>The kind of garbage people use.</color>";
const std::string kSword =
    "Appraisal I:\n<color=#FF9999>Nice stuff</color>\n\nAppraisal II:\n"
    "<color=#FF9999>Sword</color>\n\nAppraisal III:\n<color=#FF9999>Can slice enemies.</color>"
    "\n\nAppraisal IV:\n<color=#FF9999>Increases your power.</color>";

TEST_F(AppraisalButtonTest, EachGradeTellsMoreAndEquipmentItsPower) {
    struct Case {
        const char* name;
        int id;
        int grade;
        float power;
        int mastery;
        bool ingenious;
        std::string text;
    };
    const Case cases[] = {
        {"food, grade 1", item::kScarySkull, 1, 0, 0, false, kFood},
        {"food, grade 2", item::kScarySkull, 2, 0, 0, false, kSkull},
        {"food, grade 3", item::kScarySkull, 3, 0, 0, false,
         kSkull + "\n\nAppraisal III:\n<color=#88FF9C>Evil thing. It can kill you. Don’t eat it.</color>"},
        {"food, grade 5: no power line", item::kFroggy, 5, 0, 3, true,
         kFood + "\n\nAppraisal II:\n<color=#88FF9C>Froggy</color>\n\nAppraisal III:\n<color=#88FF9C>Nice and kind "
                 "live being. Do not eat it.</color>\n\nAppraisal IV:\n<color=#88FF9C>Give you Gene points. Restores "
                 "from 1 to 2 your lives.</color>"},
        {"book, grade 4", item::kFirstBook, 4, 0, 0, false,
         "Appraisal I:\n<color=#7D7AFF>Book</color>\n\nAppraisal II:\n<color=#7D7AFF>How to make a choise?</color>"
         "\n\nAppraisal III:\n<color=#7D7AFF>Skill book.</color>\n\nAppraisal IV:\n<color=#7D7AFF>Can teach you how "
         "to use your Intuition.</color>"},
        {"tablet, grade 2: a stone", item::kAbilityTablet, 2, 0, 0, false,
         "Appraisal I:\n<color=#7D7AFF>Stone</color>\n\nAppraisal II:\n<color=#7D7AFF>Ability tablet</color>"},
        {"trash, grade 1", item::kFirstTrash + 4, 1, 30, 0, true, "Appraisal I:\n<color=#FFF767>Trash</color>"},
        {"trash, grade 3, ingenious: not yet", item::kFirstTrash + 4, 3, 30, 0, true, kTrash},
        {"trash, grade 4", item::kFirstTrash + 4, 4, 30, 0, false, kTrashIV},
        {"trash, grade 4, ingenious", item::kFirstTrash + 4, 4, 30.5f, 2, true,
         kTrashIV + "\n<color=#FF6767>Item Power: 30</color>"},
        {"sword, grade 3", item::kSword, 3, 86.5f, 2, false, kSword.substr(0, kSword.find("\n\nAppraisal IV"))},
        {"sword, grade 4, no mastery", item::kSword, 4, 86.5f, 0, false,
         kSword + "\n<color=#FF6767>Item Power: 86</color>"},
        {"sword, grade 4, mastery 2", item::kSword, 4, 86.5f, 2, false,
         kSword + "\n<color=#FF6767>Item Power: 86( +173 )</color>"},
        {"hat, grade 4, mastery 2", item::kHat, 4, 149.6f, 2, false,
         "Appraisal I:\n<color=#FF9999>Nice stuff</color>\n\nAppraisal II:\n<color=#FF9999>Hat</color>\n\nAppraisal "
         "III:\n<color=#FF9999>Indicator of your might and authority.</color>\n\nAppraisal IV:\n<color=#FF9999>"
         "Increases your power.</color>\n<color=#FF6767>Item Power: 150</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PS->Appraisal = c.grade;
        Tech->Abilities[technique::kSwordMastery] = c.mastery;
        PP->TreeEvo[evo::kIngenious] = c.ingenious ? 1 : 0;
        UIItem& item = Add(c.id, c.power);
        Panel().activeSelf = false;
        EXPECT_EQ(Appraise(item), c.text);
        EXPECT_TRUE(Panel().activeSelf);
        // Appraised, not taken: the item lies where it lay.
        EXPECT_EQ(item.CurrentSlot, 0);
        EXPECT_EQ(item.Object().parent(), &Inv->ISlots[0]->Object());
        EXPECT_EQ(Items(), 1);
        Inv->RemoveItem(item);
    }
}

TEST_F(AppraisalButtonTest, WornItemIsAppraisedWhereItIs) {
    PS->Appraisal = 4;
    UIItem& sword = Add(item::kSword, 10);
    h.Drag(sword.Object(), Inv->ISlots[Inventory::kSwordSlot]->Object());
    EXPECT_EQ(Appraise(sword), kSword + "\n<color=#FF6767>Item Power: 10</color>");
    EXPECT_EQ(sword.CurrentSlot, Inventory::kSwordSlot);
    EXPECT_FLOAT_EQ(PP->EquipPower, 10);
}

TEST_F(AppraisalButtonTest, TapTogglesThePanelWithTheHintAndEscapeClosesItFirst) {
    platform::UiObject& text = h.Object("ItemDescription");
    ASSERT_TRUE(h.Press("InventoryButton"));
    ASSERT_FALSE(Panel().activeSelf);
    ASSERT_TRUE(h.Press("AppraisalButton"));
    EXPECT_TRUE(Panel().ActiveInHierarchy());
    EXPECT_EQ(text.text, "Drag item to appraise it.");
    UIItem& larva = Add(item::kLarva);
    Appraise(larva);
    ASSERT_TRUE(h.Press("AppraisalButton"));
    EXPECT_FALSE(Panel().activeSelf);
    EXPECT_EQ(text.text, "Drag item to appraise it.");

    ASSERT_TRUE(h.Press("AppraisalButton"));
    ASSERT_TRUE(h.Press("ItemDescriptionClose"));
    EXPECT_FALSE(Panel().activeSelf);

    Appraise(larva);
    // Escape leaves a panel under the guide's page open; the opening page is put away.
    h.Object("TutorialPanel").activeSelf = false;
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(Panel().activeSelf);
    EXPECT_TRUE(h.Object("InventoryPanel").activeSelf);
    input.Escape(h.Scene().root);
    EXPECT_FALSE(h.Object("InventoryPanel").activeSelf);
}

class AppraisalInRussian : public RunFixture {};

TEST_F(AppraisalInRussian, TellsInTheMenusLanguage) {
    StartRun({way::kGoAhead}, "ru_RU");
    PS->Appraisal = 4;
    Tech->Abilities[technique::kSwordMastery] = 1;
    h.Script().Real(20);
    Inv->NewItem(item::kSword);
    h.Drag(Inv->LastNewItem->Object(), h.Object("AppraisalButton"));
    EXPECT_EQ(h.Object("ItemDescription").text,
              "Оценка I:\n<color=#FF9999>Ценная вещь</color>\n\nОценка II:\n<color=#FF9999>" + G().texts.ILText[52] +
                  "</color>\n\nОценка III:\n<color=#FF9999>" + G().texts.ILText[53] +
                  "</color>\n\nОценка IV:\n<color=#FF9999>" + G().texts.ILText[54] +
                  "</color>\n<color=#FF6767>Сила предмета: 20( +20 )</color>");
}

}  // namespace
