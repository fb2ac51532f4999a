// Eating: books teach skills, food feeds and poisons, notes and tablets are read, trash and
// nice stuff only for the omnivorous; every meal frees its container and saves.
#include <functional>
#include <string>
#include <vector>

#include "items/DropFixture.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "shell/NotesScript.h"

namespace {

using Draws = std::function<void(platform::ScriptedRandom&)>;

class EatButtonTest : public DropFixture {
protected:
    std::vector<std::string> Eat(UIItem& item) { return Drop(item, "EatButton"); }
    void ExpectEaten(const UIItem& item, int slot) {
        ExpectFreed(item, slot);
        EXPECT_TRUE(saved) << "the meal ends with the numbers refreshed and saved";
    }
    std::string KnowledgeRead(const std::string& amount) { return "<color=#7D7AFF>" + amount + Texts(0); }
};

TEST_F(EatButtonTest, BookTeachesItsSkillOnceAndGivesKnowledge) {
    for (int id = item::kFirstBook; id <= item::kLastSkillBook; ++id) {
        SCOPED_TRACE(id);
        const int k = id + 1;
        platform::UiObject& window = h.Scene().root.AddChild("SkillWindow" + std::to_string(k));
        window.activeSelf = false;
        PS->SkillWindows[k] = &window;
        ASSERT_EQ(PS->Skill(k), -1);

        UIItem& book = Add(id);
        h.Script().Real(30);
        const float exp = PP->Exp;
        EXPECT_EQ(Eat(book), (std::vector<std::string>{EatText()[0], EatText()[k], KnowledgeRead("120")}));
        EXPECT_EQ(PS->Skill(k), 0);
        EXPECT_TRUE(window.activeSelf);
        EXPECT_FLOAT_EQ(PP->Exp, exp + 120);
        EXPECT_EQ(PP->ExpText->text, platform::FormatWhole(PP->Exp));
        ExpectEaten(book, 0);

        // A second copy keeps the grade and only feeds the mind.
        PS->Skill(k) = 3;
        UIItem& again = Add(id);
        h.Script().Real(0);
        EXPECT_EQ(Eat(again), (std::vector<std::string>{EatText()[0], KnowledgeRead("0")}));
        EXPECT_EQ(PS->Skill(k), 3);
    }
}

TEST_F(EatButtonTest, SurvivalBookTeachesNothingAndReadsBetterOnAKnowledgeFloor) {
    SetStageType(stage::kKnowledge);
    UIItem& book = Add(item::kSurvivalBook);
    h.Script().Real(10).Real(2.5f);
    EXPECT_EQ(Eat(book), (std::vector<std::string>{EatText()[0], KnowledgeRead("100")}));
    EXPECT_FLOAT_EQ(PP->Exp, 100);
    for (int k = 1; k < skill::kCount; ++k) EXPECT_EQ(PS->Skill(k), -1) << k;
}

TEST_F(EatButtonTest, EachFoodHasItsGainsPoisonsAndLives) {
    struct Case {
        const char* name;
        int id;
        int lives;  // before the meal
        Draws draws;
        float power, gens, zlo, exp;
        int livesAfter;
        std::vector<std::string> lines;  // after "Food has been eaten."
    };
    const auto& e = EatText();
    const std::string restored = "<color=#75FF4F>";
    // Multipliers: power 2, genes 3, knowledge 4; wickedness has none.
    const Case cases[] = {
        {"delicious mushroom, poisoned",
         item::kFirstMushroom,
         3,
         [](auto& s) { s.Real(30).Real(10).Int(0); },
         60,
         30,
         0,
         0,
         2,
         {e[11] + "60.</color>", e[12] + "30.", e[13]}},
        {"delicious mushroom",
         item::kFirstMushroom,
         3,
         [](auto& s) { s.Real(0).Real(0).Int(3); },
         0,
         0,
         0,
         0,
         3,
         {e[11] + "0.</color>", e[12] + "0."}},
        {"evil mushroom",
         item::kEvilMushroom,
         3,
         [](auto& s) { s.Real(1000).Real(30).Int(1); },
         0,
         90,
         1000,
         0,
         3,
         {e[14] + "1000.", e[12] + "90."}},
        {"luminous mushroom",
         item::kLastMushroom,
         1,
         [](auto& s) { s.Real(1).Int(3); },
         0,
         3,
         0,
         0,
         3,
         {e[12] + "3.", restored + "3" + e[17]}},
        {"scary skull",
         item::kScarySkull,
         3,
         [](auto& s) { s.Real(150).Real(7000).Real(300).Real(300).Int(2); },
         300,
         900,
         7000,
         1200,
         1,
         {e[11] + "300.</color>", e[14] + "7000.", e[19] + "1200.", e[12] + "900.", e[15] + "2" + e[16]}},
        {"larva, poisoned",
         item::kLarva,
         3,
         [](auto& s) { s.Real(30).Int(0); },
         0,
         90,
         0,
         0,
         2,
         {e[12] + "90.", e[13]}},
        {"larva", item::kLarva, 3, [](auto& s) { s.Real(30).Int(9); }, 0, 90, 0, 0, 3, {e[12] + "90."}},
        {"blood clot, two lives",
         item::kBloodClot,
         3,
         [](auto& s) { s.Real(200).Int(0).Int(0); },
         0,
         600,
         0,
         0,
         1,
         {e[12] + "600.", e[15] + "2" + e[16]}},
        {"blood clot, one life",
         item::kBloodClot,
         3,
         [](auto& s) { s.Real(200).Int(0).Int(1); },
         0,
         600,
         0,
         0,
         2,
         {e[12] + "600.", e[13]}},
        {"blood clot, spared",
         item::kBloodClot,
         3,
         [](auto& s) { s.Real(200).Int(1); },
         0,
         600,
         0,
         0,
         3,
         {e[12] + "600."}},
        {"froggy",
         item::kFroggy,
         1,
         [](auto& s) { s.Real(60); },
         0,
         180,
         0,
         0,
         2,
         {e[12] + "180.", restored + "1" + e[17]}},
        {"froggy at full lives",
         item::kFroggy,
         3,
         [](auto& s) { s.Real(0); },
         0,
         0,
         0,
         0,
         3,
         {e[12] + "0.", restored + "1" + e[17]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PP->LPoints = c.lives;
        const float power = PP->PlayerPower, gens = PP->Gens, zlo = G().profile.Zlo, exp = PP->Exp;
        UIItem& food = Add(c.id);
        c.draws(h.Script());
        std::vector<std::string> lines{e[10]};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Eat(food), lines);
        EXPECT_FLOAT_EQ(PP->PlayerPower - power, c.power);
        EXPECT_FLOAT_EQ(PP->Gens - gens, c.gens);
        EXPECT_FLOAT_EQ(G().profile.Zlo - zlo, c.zlo);
        EXPECT_FLOAT_EQ(PP->Exp - exp, c.exp);
        EXPECT_EQ(PP->LPoints, c.livesAfter);
        EXPECT_EQ(Inv->ItemCount, 0);
        ExpectEaten(food, 0);
    }
}

TEST_F(EatButtonTest, GourmetDoublesAndEachGainIsBoostedOnlyOnItsOwnFloor) {
    PP->TreeEvo[evo::kGourmet] = 1;
    const auto& e = EatText();
    // A larva on an evolution floor: 10 times 3, doubled, times the boost 1.5.
    SetStageType(stage::kEvolution);
    h.Script().Real(10).Real(1.5f).Int(1);
    EXPECT_EQ(Eat(Add(item::kLarva)), (std::vector<std::string>{e[10], e[12] + "90."}));
    EXPECT_FLOAT_EQ(PP->Gens, 90);

    // The evil mushroom's wickedness knows no multiplier, only its floor and Gourmet.
    SetStageType(stage::kEvil);
    const float zlo = G().profile.Zlo;
    h.Script().Real(100).Real(2).Real(10).Int(1);
    EXPECT_EQ(Eat(Add(item::kEvilMushroom)), (std::vector<std::string>{e[10], e[14] + "400.", e[12] + "60."}));
    EXPECT_FLOAT_EQ(G().profile.Zlo - zlo, 400);

    // The skull's knowledge on a knowledge floor; its power has no floor.
    SetStageType(stage::kKnowledge);
    h.Script().Real(1).Real(1).Real(1).Real(5).Real(1).Int(0);
    Eat(Add(item::kScarySkull));
    EXPECT_FLOAT_EQ(PP->Exp, 40);
    EXPECT_FLOAT_EQ(PP->PlayerPower, 60 + 4);
}

TEST_F(EatButtonTest, NoteGivesKnowledgeThenOpensANewNote) {
    SetStageType(stage::kKnowledge);  // reading a note gets no boost
    const float gens = PP->Gens, power = PP->PlayerPower;
    UIItem& note = Add(item::kNote);
    h.Script().Real(17.5f).Int(4);
    EXPECT_EQ(Eat(note), (std::vector<std::string>{KnowledgeRead("70")}));
    EXPECT_FLOAT_EQ(PP->Exp, 70);
    EXPECT_FLOAT_EQ(PP->Gens, gens);
    EXPECT_FLOAT_EQ(PP->PlayerPower, power);
    EXPECT_TRUE(h.Object("NotesPanel").activeSelf);
    EXPECT_EQ(h.Object("NotesText").text, G().texts.NotesText[4]);
    EXPECT_EQ(G().profile.MyDrevanNotes[0], 5);
    // The meal's save writes the note into the profile.
    EXPECT_EQ(G().profile.Pdata.MyDrevanNotes[0], 5);
    EXPECT_TRUE(G().profile.Pdata.DrevanNotes[4]);
    ExpectEaten(note, 0);
}

TEST_F(EatButtonTest, TabletTeachesAPartThenIsReadForKnowledgeWithoutAFloorBoost) {
    SetStageType(stage::kKnowledge);
    UIItem& tablet = Add(item::kAbilityTablet);
    // The part is drawn first: Devil's Grin, part 3.
    h.Script().Int(technique::kDevilsGrin).Int(2).Real(70);
    const auto& t = G().texts.TechniquesText;
    const std::string learned =
        t[60] + "<color=#FFFF92>" + t[4 * technique::kDevilsGrin] + "</color><color=#FF8686>" + t[61] + "3 </color>";
    EXPECT_EQ(Eat(tablet), (std::vector<std::string>{learned, KnowledgeRead("280")}));
    EXPECT_TRUE(Tech->MyTec[technique::kDevilsGrin][2]);
    EXPECT_FLOAT_EQ(PP->Exp, 280);
    EXPECT_FLOAT_EQ(PP->Gens, 0);
    ExpectEaten(tablet, 0);
}

TEST_F(EatButtonTest, TrashAndNiceStuffAreFoodOnlyForTheOmnivorous) {
    UIItem& helmet = Add(item::kFirstTrash, 10);
    UIItem& sword = Add(item::kSword, 10);
    const int lines = PA->LogLength;
    for (UIItem* item : {&helmet, &sword}) {
        h.Drag(item->Object(), h.Object("EatButton"));
        EXPECT_GE(item->CurrentSlot, 0);
        EXPECT_EQ(item->Object().parent(), &Inv->ISlots[item->CurrentSlot]->Object());
    }
    EXPECT_EQ(PA->LogLength, lines);
    EXPECT_EQ(Inv->ItemCount, 2);
    EXPECT_EQ(h.Script().Pending(), 0u);

    PP->TreeEvo[evo::kOmnivorous] = 1;
    const auto& e = EatText();
    h.Script().Real(15).Real(150).Real(50).Real(50);
    EXPECT_EQ(Eat(helmet),
              (std::vector<std::string>{e[21], e[11] + "30.</color>", e[14] + "150.", e[19] + "200.", e[12] + "150."}));
    EXPECT_NE(h.Script().History().find("real 0.000000..15.000000 -> 15.000000; real 0.000000..150.000000 -> "
                                        "150.000000; real 0.000000..50.000000 -> 50.000000; real "
                                        "0.000000..50.000000 -> 50.000000"),
              std::string::npos);
    ExpectEaten(helmet, 0);
    h.Script().Real(30).Real(300).Real(100).Real(100);
    EXPECT_EQ(Eat(sword),
              (std::vector<std::string>{e[22], e[11] + "60.</color>", e[14] + "300.", e[19] + "400.", e[12] + "300."}));
    EXPECT_NE(h.Script().History().find("real 0.000000..30.000000 -> 30.000000; real 0.000000..300.000000 -> "
                                        "300.000000; real 0.000000..100.000000 -> 100.000000; real "
                                        "0.000000..100.000000 -> 100.000000"),
              std::string::npos);
    ExpectEaten(sword, 1);
    EXPECT_EQ(Inv->ItemCount, 0);
}

// A worn sword that is eaten takes its power with it, as taking it off would.
TEST_F(EatButtonTest, EatenWornItemTakesItsPowerOff) {
    PP->TreeEvo[evo::kOmnivorous] = 1;
    UIItem& sword = Add(item::kSword, 40);  // power 40 times the multiplier 2
    h.Drag(sword.Object(), Inv->ISlots[Inventory::kSwordSlot]->Object());
    ASSERT_FLOAT_EQ(PP->EquipPower, 80);
    ASSERT_FLOAT_EQ(PP->SwordPower, 80);
    ASSERT_EQ(Inv->ItemCount, 0);
    h.Script().Real(0).Real(0).Real(0).Real(0);
    Eat(sword);
    EXPECT_FLOAT_EQ(PP->EquipPower, 0);
    EXPECT_FLOAT_EQ(PP->SwordPower, 0);
    EXPECT_EQ(Inv->ItemCount, 0);
    ExpectEaten(sword, Inventory::kSwordSlot);
}

}  // namespace
