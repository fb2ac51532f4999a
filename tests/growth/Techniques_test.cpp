// Techniques: parts learned from tablets, the levels and the page, the descriptions, and
// the levels' effects where the run reads them.
#include <string>

#include "run/RunFixture.h"

namespace {

class TechniquesTest : public RunFixture {
protected:
    void SetUp() override { StartRun(); }
    platform::UiObject& Marker(int i, int k) { return *Tech->AbilityWindows[i]->children()[k + 1]; }
};

TEST_F(TechniquesTest, ALevelCountsPartsOnlyUpToTheFirstGap) {
    const int i = technique::kDevilsGrin;
    for (int k : {0, 1, 3}) Tech->MyTec[i][k] = true;
    Tech->UpdatePlayerAbilities();
    EXPECT_EQ(Tech->Abilities[i], 2);
    EXPECT_TRUE(Tech->AbilityWindows[i]->activeSelf);
    EXPECT_FALSE(Tech->AbilityWindows[technique::kRoyalWill]->activeSelf);
    for (int k : {0, 1}) {
        EXPECT_TRUE(Marker(i, k).activeSelf);
        EXPECT_EQ(Marker(i, k).sprite, "part-counted");
        EXPECT_EQ(Marker(i, k).spriteColor.a, 255);
    }
    EXPECT_TRUE(Marker(i, 3).activeSelf);
    EXPECT_EQ(Marker(i, 3).sprite, "part-learned");
    EXPECT_EQ(Marker(i, 3).spriteColor.a, 84);
    EXPECT_FALSE(Marker(i, 2).activeSelf);
    EXPECT_FALSE(Marker(i, 4).activeSelf);

    Tech->MyTec[i][2] = true;
    Tech->UpdatePlayerAbilities();
    EXPECT_EQ(Tech->Abilities[i], 4);
    EXPECT_EQ(Marker(i, 3).sprite, "part-counted");
    Tech->MyTec[i][4] = true;
    Tech->UpdatePlayerAbilities();
    EXPECT_EQ(Tech->Abilities[i], 5);
    EXPECT_EQ(Tech->AbilityWindows[i]->spriteColor, (platform::Color{255, 32, 32, 255}));
}

TEST_F(TechniquesTest, OnlyTheLastPartLearnedShowsAWindowWithoutALevel) {
    Tech->MyTec[technique::kEyesOfTheAbyss][4] = true;
    Tech->UpdatePlayerAbilities();
    EXPECT_EQ(Tech->Abilities[technique::kEyesOfTheAbyss], 0);
    EXPECT_TRUE(Tech->AbilityWindows[technique::kEyesOfTheAbyss]->activeSelf);
    EXPECT_EQ(Marker(technique::kEyesOfTheAbyss, 4).spriteColor.a, 84);
    // No level, no chance of the tenfold blow: the power is worked out without a draw.
    PP->PlayerPower = 100;
    PA->MyCurrentPower();
    EXPECT_FLOAT_EQ(PA->PPower, 100);
}

TEST_F(TechniquesTest, ATabletTeachesOneRandomPartOnce) {
    h.Script().Int(technique::kEyesOfTheAbyss).Int(0);
    Tech->ReadAbilityBook();
    EXPECT_EQ(LastLog(), "Ability learned<color=#FFFF92>Eyes of the Abyss</color><color=#FF8686>part1 </color>");
    EXPECT_TRUE(Tech->MyTec[technique::kEyesOfTheAbyss][0]);
    EXPECT_EQ(Tech->Abilities[technique::kEyesOfTheAbyss], 1);
    h.Script().Int(technique::kEyesOfTheAbyss).Int(0);
    Tech->ReadAbilityBook();
    EXPECT_EQ(LastLog(), "You didn't learn anything new.");
    EXPECT_EQ(Tech->Abilities[technique::kEyesOfTheAbyss], 1);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
}

TEST_F(TechniquesTest, DescriptionsGrowWithAppraisalNotWithTheLevel) {
    ASSERT_TRUE(h.Press("CharacterButton"));
    ASSERT_TRUE(h.Press("CharacterSwitch"));
    Tech->MyTec[technique::kRoyalWill][0] = true;
    Tech->UpdatePlayerAbilities();
    ASSERT_TRUE(h.Press("AbilityWindow9"));
    EXPECT_EQ(Tech->DText->text, "<color=#FF7C8E>Appraisal I:</color>\n???");
    PS->Appraisal = 4;
    ASSERT_TRUE(h.Press("AbilityWindow9"));
    const std::string& text = Tech->DText->text;
    EXPECT_EQ(text.rfind("<color=#FF7C8E>Appraisal II:</color>\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 20), "+1% chance per level");
}

TEST_F(TechniquesTest, FightPowerTakesTheTermsInOrderWithTheEyesLast) {
    PP->PlayerPower = 100;
    PP->EquipPower = 20;
    PP->SwordPower = 10;
    Tech->Abilities[technique::kAbsolutePower] = 1;  // +40
    Tech->Abilities[technique::kSwordMastery] = 2;   // +20
    PS->MadFactor = 2;                               // 360
    Tech->Abilities[technique::kDragonSteps] = 5;
    PP->DSteps = 0.6f;  // 576
    Tech->Abilities[technique::kEyesOfTheAbyss] = 5;
    h.Script().Int(4);
    PA->MyCurrentPower();
    EXPECT_FLOAT_EQ(PA->PPower, 5760);
    EXPECT_EQ(LastLog(), "Eyes of the Abyss detect enemy weaknesses.");
    h.Script().Int(5);
    PA->MyCurrentPower();
    EXPECT_FLOAT_EQ(PA->PPower, 576);
}

TEST_F(TechniquesTest, DragonStepsGrowWithEveryStepAndEndWithTheFight) {
    Tech->Abilities[technique::kDragonSteps] = 5;
    SetRound(way::kGoAhead, 30, 5, -1);
    for (int step = 0; step < 4; ++step) {
        h.Script().Int(50).Int(4).Int(1);  // no fight, no thought
        PA->Walking();
    }
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_NEAR(PP->DSteps, 0.6f, 1e-6f);
    PA->EndFight();
    EXPECT_FLOAT_EQ(PP->DSteps, 0);
}

// Out of lives: the foundation holds with 5 in 20; failing that, the will with 5 in 100.
TEST_F(TechniquesTest, FoundationAndWillAtLevelFiveSaveOneDeathInAboutThree) {
    Tut->FirstDiedTutorial = true;
    Tech->Abilities[technique::kUnbreakableFoundation] = 5;
    Tech->Abilities[technique::kRoyalWill] = 5;
    auto survives = [&](int foundation, int will) {
        h.Script().Int(foundation);
        if (foundation >= 5) h.Script().Int(will);
        PA->DPanel->activeSelf = false;
        PP->LPoints = 0;
        PP->MyLifes();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        return !PA->DPanel->activeSelf;
    };
    int byFoundation = 0;
    for (int f = 0; f < 20; ++f) byFoundation += survives(f, 99);
    int byWill = 0;
    for (int w = 0; w < 100; ++w) byWill += survives(19, w);
    EXPECT_FLOAT_EQ(byFoundation / 20.0f + (1 - byFoundation / 20.0f) * byWill / 100.0f, 0.2875f);
}

}  // namespace
