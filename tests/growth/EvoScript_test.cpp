// The evolution tree: prices in single precision, the button states, the crossed pairs,
// the effects bought at once, the replay that skips the gens test and the description.
#include <string>
#include <vector>

#include "growth/EvoScript.h"
#include "run/RunFixture.h"

namespace {

constexpr platform::Color kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

class EvoScriptTest : public RunFixture {
protected:
    void SetUp() override {
        StartRun();
        ES = &Get<EvoScript>();
        ASSERT_TRUE(h.Press("EvolutionButton"));
    }
    platform::UiObject& Button(int n) { return *ES->EvoButtons[n]; }
    // Presses the nodes of a path with just enough gens for each.
    void Buy(const std::vector<int>& path) {
        for (int n : path) {
            PP->Gens = static_cast<float>(EvoScript::kTree[n].cost) + 1;
            ASSERT_TRUE(h.Press(Button(n))) << n;
            ASSERT_EQ(PP->TreeEvo[n], 1) << n;
        }
    }
    bool Offered(int n) { return Button(n).activeSelf && Button(n).interactable && Button(n).groupAlpha < 0.5f; }

    EvoScript* ES = nullptr;
};

TEST_F(EvoScriptTest, StartsWithTheBodyBoughtAndTheFirstTwoOffered) {
    EXPECT_EQ(ES->EBText[0]->text, "Weak and Fragile Skeleton");
    EXPECT_EQ(ES->EBText[0]->textColor, kRed);
    EXPECT_EQ(ES->EBText[14]->text, "Reinforced Skeleton");
    EXPECT_EQ(ES->EBText[15]->text, "Skeleton - Tyrant");
    EXPECT_EQ(ES->EBText[22]->text, "Ingenious Skeleton");
    EXPECT_TRUE(Offered(1));
    EXPECT_TRUE(Offered(2));
    for (int n = 3; n < evo::kNodes; ++n) EXPECT_FALSE(Button(n).activeSelf) << n;
    EXPECT_EQ(ES->GenToEvo->text, "0/100");
    EXPECT_EQ(ES->GenToEvo->parent(), &Button(0));
}

TEST_F(EvoScriptTest, GensMustBeStrictlyAboveThePrice) {
    PP->Gens = 100;
    h.Press(Button(1));
    EXPECT_EQ(PP->TreeEvo[1], 0);
    EXPECT_EQ(PP->Gens, 100);
    EXPECT_TRUE(Offered(1));

    PP->Gens = 100.5f;
    h.Press(Button(1));
    EXPECT_EQ(PP->TreeEvo[1], 1);
    EXPECT_EQ(PP->CEvo, 1);
    EXPECT_EQ(PP->Gens, 0.5f);
    EXPECT_EQ(PP->GenText->text, "0");  // a half rounds to the even neighbour
    EXPECT_EQ(ES->GenToEvo->text, "0/1000");
    EXPECT_EQ(ES->GenToEvo->parent(), &Button(1));
    EXPECT_EQ(PP->PlayerEvo, "Fragile Skeleton");

    // A price of 10000 absorbs a fraction in single precision: 10000.0001 is 10000.
    Buy({3});
    PP->Gens = 10000.0001f;
    h.Press(Button(7));
    EXPECT_EQ(PP->TreeEvo[7], 0);
}

TEST_F(EvoScriptTest, ButtonsFollowEachPurchase) {
    Buy({1});
    EXPECT_FALSE(Button(1).interactable);
    EXPECT_EQ(Button(1).groupAlpha, 1);
    EXPECT_EQ(ES->EBText[1]->textColor, kRed);
    EXPECT_EQ(Button(0).spriteColor, (platform::Color{79, 79, 79, 255}));  // passed
    EXPECT_EQ(ES->EBText[0]->textColor, (platform::Color{77, 51, 51, 255}));
    EXPECT_FALSE(Button(2).interactable);  // blocked
    EXPECT_EQ(ES->EBText[2]->text, "");
    EXPECT_FALSE(h.Press(Button(2)));
    EXPECT_TRUE(Offered(3));
    EXPECT_TRUE(Offered(4));
    EXPECT_FALSE(Button(5).activeSelf);

    Buy({4});
    EXPECT_EQ(Button(1).spriteColor, (platform::Color{79, 79, 79, 255}));
    EXPECT_EQ(Button(4).spriteColor, kWhite);
    EXPECT_FALSE(Button(3).interactable);
    EXPECT_TRUE(Offered(9));
    EXPECT_TRUE(Offered(10));
    EXPECT_EQ(ES->GenToEvo->text, "1/10000");
}

TEST_F(EvoScriptTest, CrossedPairsOfferTheirOwnChild) {
    struct Case {
        std::vector<int> path;
        int offered, hidden;
    };
    for (const Case& c :
         {Case{{1, 4, 10}, 19, 20}, Case{{1, 4, 9}, 20, 19}, Case{{2, 5, 11}, 17, 18}, Case{{2, 6, 14}, 22, 21}}) {
        StartRun();
        ES = &Get<EvoScript>();
        h.Press("EvolutionButton");
        Buy(c.path);
        EXPECT_TRUE(Offered(c.offered)) << c.offered;
        EXPECT_FALSE(Button(c.hidden).activeSelf) << c.hidden;
    }
}

TEST_F(EvoScriptTest, TheLastTierHidesTheGensLabel) {
    Buy({1, 3, 7});
    EXPECT_TRUE(ES->GenToEvo->activeSelf);
    EXPECT_EQ(ES->GenToEvo->text, "1/100000");
    Buy({15});
    EXPECT_FALSE(ES->GenToEvo->activeSelf);
    const std::string text = ES->GenToEvo->text;
    PP->Gens = 5;
    h.Press("EvolutionClose");
    h.Press("EvolutionButton");
    EXPECT_FALSE(ES->GenToEvo->activeSelf);
    EXPECT_EQ(ES->GenToEvo->text, text);
    EXPECT_FALSE(Button(16).activeSelf);  // no child is offered past the last tier
}

TEST_F(EvoScriptTest, OpeningShowsTheNextTiersPrice) {
    struct Case {
        std::vector<int> path;
        const char* label;
    };
    for (const Case& c : {Case{{2}, "7/1000"}, Case{{2, 6}, "7/10000"}, Case{{2, 6, 13}, "7/100000"}}) {
        StartRun();
        ES = &Get<EvoScript>();
        h.Press("EvolutionButton");
        Buy(c.path);
        h.Press("EvolutionClose");
        PP->Gens = 7.4f;
        h.Press("EvolutionButton");
        EXPECT_EQ(ES->GenToEvo->text, c.label);
        EXPECT_EQ(ES->GenToEvo->parent(), &Button(c.path.back()));
    }
}

TEST_F(EvoScriptTest, PurchasesSetPowerLivesAndLoot) {
    struct Case {
        std::vector<int> path;
        float power;
        int lives, maxLives, loot;
    };
    const int loot = PA->RLoot;
    for (const Case& c :
         {Case{{1}, 1, 3, 3, loot}, Case{{1, 3}, 2, 3, 3, loot}, Case{{1, 3, 7}, 4, 3, 3, loot},
          Case{{1, 3, 7, 15}, 8, 3, 3, loot}, Case{{2}, 0, 4, 4, loot}, Case{{2, 5}, 0, 5, 5, loot},
          Case{{2, 5, 11}, 0, 6, 6, loot}, Case{{2, 5, 11, 17}, 0, 7, 7, loot}, Case{{2, 6}, 0, 4, 4, 2}}) {
        StartRun();
        ES = &Get<EvoScript>();
        h.Press("EvolutionButton");
        Buy(c.path);
        EXPECT_EQ(PP->EPower, c.power) << c.path.back();
        EXPECT_EQ(PP->LPoints, c.lives) << c.path.back();
        EXPECT_EQ(PP->LMax, c.maxLives) << c.path.back();
        EXPECT_EQ(PA->RLoot, c.loot) << c.path.back();
    }
}

TEST_F(EvoScriptTest, TheReplayBuysWhateverTheGens) {
    PP->Gens = 0;
    ES->BuyEvo(evo::kWeak);
    EXPECT_EQ(PP->TreeEvo[evo::kWeak], 0);
    for (int n : {evo::kWeak, evo::kSturdy, evo::kMajestic}) ES->BuyEvo(n, false);
    EXPECT_EQ(PP->CEvo, evo::kMajestic);
    EXPECT_EQ(PP->LMax, 6);
    EXPECT_EQ(PP->PlayerEvo, "Majestic Skeleton");
    EXPECT_TRUE(Offered(17));
    EXPECT_FALSE(Button(18).activeSelf);
}

TEST_F(EvoScriptTest, DescriptionGrowsWithAppraisal) {
    const std::string heading = "<color=#2869FF>Appraisal:</color>\n";
    platform::UiObject& panel = *ES->EvoDescription;
    PS->Appraisal = 2;
    h.Press("EvoInfoButton");
    EXPECT_TRUE(panel.activeSelf);
    EXPECT_EQ(ES->EDText->text, heading + "???");
    h.Press("EvoInfoButton");
    EXPECT_FALSE(panel.activeSelf);

    PS->Appraisal = 3;
    h.Press("EvoInfoButton");
    EXPECT_EQ(ES->EDText->text, heading + "\nWeak and useless skeleton.\n\n");

    PS->Appraisal = 4;
    h.Press("EvoInfoButton");
    h.Press("EvoInfoButton");
    EXPECT_EQ(ES->EDText->text, heading + "\nWeak and useless skeleton.\n\nNext Evolutions:\n" +
                                    "Fragile Skeleton:Your Power increased by 100%.\n" +
                                    "Weak Skeleton: Your lives increased by 1.");
    Buy({1, 4, 10});
    h.Press("EvoInfoButton");
    h.Press("EvoInfoButton");
    EXPECT_EQ(ES->EDText->text, heading + "\n" +
                                    "Terrifying Skeleton: You have 10% chance to win without a fight by meeting the "
                                    "enemy.\n\nNext Evolutions:\nDeath Skeleton: 25% chance to kill any enemy.");
    Buy({19});
    h.Press("EvoInfoButton");
    h.Press("EvoInfoButton");
    EXPECT_EQ(ES->EDText->text, heading + "\nDeath Skeleton: 25% chance to kill any enemy.\n\n");
}

}  // namespace

TEST_F(EvoScriptTest, ResetTreeBringsBackTheStartingLook) {
    Buy({evo::kFragile, evo::kMighty, evo::kDominant, evo::kTyrant});
    ASSERT_FALSE(ES->GenToEvo->activeSelf);
    ES->ResetTree();
    EXPECT_EQ(ES->EBText[0]->textColor, kRed);
    EXPECT_EQ(Button(0).spriteColor, kWhite);
    EXPECT_TRUE(Offered(1));
    EXPECT_TRUE(Offered(2));
    for (int n = 3; n < evo::kNodes; ++n) EXPECT_FALSE(Button(n).activeSelf) << n;
    for (int n = 1; n < evo::kNodes; ++n) {
        EXPECT_EQ(ES->EBText[n]->textColor, kWhite) << n;
        EXPECT_EQ(Button(n).spriteColor, kWhite) << n;
    }
    EXPECT_EQ(ES->EBText[2]->text, "Weak Skeleton") << "a blocked sibling's name comes back";
    EXPECT_TRUE(ES->GenToEvo->activeSelf);
}
