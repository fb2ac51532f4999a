// The skills' effects in play: called directly, with the draws they make queued.
#include <string>

#include "game/TextIds.h"
#include "items/UIItem.h"
#include "run/RunFixture.h"

namespace {

class Skills : public RunFixture {
protected:
    void SetUp() override { StartRun(); }
    const TextTables& T() { return G().texts; }
};

TEST_F(Skills, RunStartsWithAppraisalAloneAndNeutralFactors) {
    EXPECT_EQ(PS->Appraisal, 1);
    EXPECT_TRUE(PS->SkillWindows[skill::kAppraisal]->activeSelf);
    for (int i = skill::kIntuition; i < skill::kCount; ++i) {
        EXPECT_EQ(PS->Skill(i), -1) << i;
        EXPECT_FALSE(PS->SkillWindows[i]->activeSelf) << i;
    }
    EXPECT_FLOAT_EQ(PS->VileFactor, 0.25f);
    EXPECT_FLOAT_EQ(PS->MadFactor, 1);
    EXPECT_FLOAT_EQ(PS->GFactor, 1);
    EXPECT_FLOAT_EQ(PS->OFactor, 1);
}

TEST_F(Skills, VilenessHelpsOnlyAgainstAWeakerEnemy) {
    struct Case {
        const char* name;
        int vileness, appraisal;
        float hero, monster, power;
        int lines;  // logged
    };
    const Case cases[] = {
        {"an even fight", 5, 4, 100, 100, 100, 0},
        {"not learned", 0, 4, 300, 100, 300, 0},
        {"300 against 100", 2, 4, 300, 100, 450, 2},
        {"without the numbers", 2, 3, 300, 100, 450, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PS->Vileness = c.vileness;
        PS->Appraisal = c.appraisal;
        PA->PPower = c.hero;
        PA->MPower = c.monster;
        const int before = PA->LogLength;
        PS->AVileness();
        EXPECT_FLOAT_EQ(PA->PPower, c.power);
        EXPECT_EQ(PA->LogLength - before, c.lines);
        if (c.lines == 2) {
            EXPECT_EQ(LastLog(), "<color=#5D8CFF>Appraisal:</color> Vileness grants you +50% Power.");
        }
    }
}

TEST_F(Skills, GrudgesStackUntilTheNextWin) {
    PS->Appraisal = 4;
    PS->AGrudge();
    EXPECT_EQ(LastLog(), "<color=#5D8CFF>Appraisal:</color> Current Grudge= +125% of total Power.");
    PS->AGrudge();
    EXPECT_EQ(LastLog(), "<color=#5D8CFF>Appraisal:</color> Current Grudge= +150% of total Power.");
    EXPECT_FLOAT_EQ(PS->GFactor, 1.5f);
}

TEST_F(Skills, GreedHandsOutEquipmentOrFoodInThePlayersLanguage) {
    h.Script().Int(1).Int(item::kSword).Real(50);  // the piece's power
    PS->AGreed();
    auto lines = LogLines();
    EXPECT_EQ(lines[lines.size() - 2], T().SkillsText[66]);
    EXPECT_EQ(LastLog(), "<color=#FF9999>" + Inv->LastNewItem->ItemTypeName + T().PAText[text::kItemReceived]);

    h.Script().Int(1).Int(item::kFirstTrash).Real(50);
    PS->AGreed();
    EXPECT_EQ(LastLog().rfind("<color=#FFF767>", 0), 0u);

    h.Script().Int(0).Int(item::kFroggy);
    PS->AGreed();
    lines = LogLines();
    EXPECT_EQ(lines[lines.size() - 2], T().SkillsText[1]);
    EXPECT_EQ(LastLog(), "<color=#88FF9C>" + Inv->LastNewItem->ItemTypeName + T().PAText[text::kItemReceived]);
    EXPECT_EQ(Inv->LastNewItem->IId, item::kFroggy);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
}

TEST_F(Skills, IntuitionHintsAtOneChest) {
    struct Case {
        int chest, code;
        std::string line;
    };
    const std::string good = "<color=#00FFA0>Intuition:</color> there is a good thing in the chest";
    const std::string nothing = "<color=#00FFA0>Intuition:</color> nothing interesting in the chest";
    const std::string trap = "<color=#00FFA0>Intuition:</color> there is a trap in the chest";
    const Case cases[] = {
        {1, reward::kMagnificentChest, good + " № 1."}, {1, reward::kOrdinaryChest, nothing + "№ 1."},
        {1, reward::kAwfulChest, trap + " № 1"},        {2, reward::kOrdinaryChest, nothing + " № 2."},
        {3, reward::kAwfulChest, trap + " № 3."},
    };
    PS->Intuition = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ResumeS->BInt1 = ResumeS->BInt2 = ResumeS->BInt3 = c.code;
        h.Script().Int(99).Int(c.chest);
        PS->AIntuition();
        EXPECT_EQ(LastLog(), c.line);
    }
    PS->Intuition = 4;
    const int before = PA->LogLength;
    h.Script().Int(80);
    PS->AIntuition();
    EXPECT_EQ(PA->LogLength, before) << "grade 4 hints below 80 only";
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
}

TEST_F(Skills, ObsessionFavoursOneWayUnlessSelfControlHolds) {
    struct Case {
        const char* name;
        int ways;
        int control;  // Self control draw, -1: level 0
        int pick;     // the obsession's draw, -1: none
        int pressed;
        int oway;
        float faded;  // opacity of way 1 after the mark
        float factor;
    };
    const Case cases[] = {
        {"three ways, the obsessed one", 3, -1, 1, 2, 2, 0.33f, 3},
        {"three ways, another one", 3, -1, 1, 1, 2, 0.33f, 0.33f},
        {"three ways, self control", 3, 0, 1, 1, 2, 1, 1},
        {"self control fails", 3, 1, 1, 1, 2, 0.33f, 0.33f},
        {"two ways, the other one", 2, -1, 0, 2, 1, 1, 0.5f},
        {"two ways, the obsessed one", 2, -1, 1, 2, 2, 0.33f, 2},
        {"one way", 1, -1, -1, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResumeS->WCount = c.ways;
        Tech->Abilities[technique::kSelfControl] = c.control >= 0 ? 1 : 0;
        if (c.control >= 0) h.Script().Int(c.control);
        if (c.pick >= 0) h.Script().Int(c.pick);
        PS->OFactor = 1;
        PS->AObsession();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(PS->OWay, c.oway);
        EXPECT_FLOAT_EQ(ResumeS->Button1->groupAlpha, c.faded);
        if (c.oway == 2) {
            EXPECT_EQ(ResumeS->BText2->textColor, (platform::Color{255, 0, 0, 255}));
        }
        EXPECT_EQ(LastLog(), c.control == 0 ? T().TechniquesText[43] : T().SkillsText[15]);

        PA->Way = c.pressed;
        PS->ifObsession();
        EXPECT_FLOAT_EQ(PS->OFactor, c.factor);
        EXPECT_EQ(PS->OWay, 0);
        EXPECT_FALSE(Tech->SControl);
        EXPECT_FLOAT_EQ(ResumeS->Button1->groupAlpha, 1);
        EXPECT_EQ(ResumeS->BText2->textColor, (platform::Color{255, 255, 255, 255}));
    }
}

TEST_F(Skills, CheckWindowsHidesOnlyLockedSkills) {
    for (platform::UiObject* w : PS->SkillWindows) w->activeSelf = true;
    PS->Greed = 0;
    PS->Appraisal = -1;
    PS->CheckWindows();
    EXPECT_TRUE(PS->SkillWindows[skill::kAppraisal]->activeSelf);
    EXPECT_TRUE(PS->SkillWindows[skill::kGreed]->activeSelf);
    EXPECT_FALSE(PS->SkillWindows[skill::kVanity]->activeSelf);
}

}  // namespace
