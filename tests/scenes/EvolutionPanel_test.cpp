// The evolution panel's layout: every label holds its longest text in both languages, and
// the tree's nodes and the gens label keep clear of each other.
#include <string>
#include <vector>

#include "growth/EvoScript.h"
#include "growth/PlayerSkills.h"
#include "platform/PointerInput.h"
#include "run/PlayerPoints.h"
#include "run/RunFixture.h"
#include "shell/EvoHints.h"
#include "support/Layout.h"

using testing_support::ExpectFits;
using testing_support::Overlap;
using testing_support::WorldBox;

namespace {

class EvolutionPanel : public RunFixture {};

TEST_F(EvolutionPanel, LabelsHoldTheirLongestTextInBothLanguages) {
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        StartRun({way::kGoAhead}, language);
        const EvoScript& ES = Get<EvoScript>();
        const TextTables& t = G().texts;
        for (int n = 0; n < evo::kNodes; ++n) ExpectFits(*ES.EBText[n], ES.EBText[n]->text);
        ExpectFits(h.Object("EvolutionTitle"), t.DText[4]);
        ExpectFits(h.Object("EvoInfoButtonText"), t.DText[9]);
        ExpectFits(h.Object("EvolutionButtonText"), t.DText[4]);
        ExpectFits(*ES.GenToEvo, "999999/100000");
        // The longest description: a node, its two children and the headings.
        auto d = [&t](int n) { return n <= evo::kEquipped ? t.EvoText[n + 1] : t.EvoText[n + 24]; };
        for (int n = 0; n <= evo::kObservant; ++n) {
            const EvoScript::Node& node = EvoScript::kTree[n];
            ExpectFits(*ES.EDText, t.EvoText[0] + "\n" + d(n) + "\n\n" + t.EvoText[16] + "\n" + d(node.child1) + "\n" +
                                       d(node.child2));
        }
    }
}

TEST_F(EvolutionPanel, NodesAndTheGensLabelKeepClearOfEachOther) {
    StartRun();
    const EvoScript& ES = Get<EvoScript>();
    const auto panel = WorldBox(h.Object("EvolutionPanel"));
    std::vector<const platform::UiObject*> others = {&h.Object("EvolutionTitle"), &h.Object("EvolutionClose"),
                                                     ES.infoButton};
    for (const platform::UiObject* b : ES.EvoButtons) others.push_back(b);
    for (int n = 0; n < evo::kNodes; ++n) {
        const auto box = WorldBox(*ES.EvoButtons[n]);
        EXPECT_TRUE(box.left >= panel.left && box.right <= panel.right && box.bottom >= panel.bottom &&
                    box.top <= panel.top)
            << n;
        for (const platform::UiObject* o : others) {
            if (o != ES.EvoButtons[n]) {
                EXPECT_FALSE(Overlap(box, WorldBox(*o))) << n << " " << o->name;
            }
        }
    }
    // The gens label rides 120 above each node that can still grow.
    platform::UiObject& label = *ES.GenToEvo;
    for (int n = 0; n <= evo::kEquipped; ++n) {
        label.rect.x = ES.EvoButtons[n]->rect.x;
        label.rect.y = ES.EvoButtons[n]->rect.y + 120;
        const auto box = WorldBox(label);
        EXPECT_TRUE(box.top <= panel.top && box.left >= panel.left) << n;
        for (const platform::UiObject* o : others) EXPECT_FALSE(Overlap(box, WorldBox(*o))) << n << " " << o->name;
    }
}

}  // namespace

namespace {

class EvolutionHints : public RunFixture {
protected:
    void SetUp() override {
        StartRun();
        h.Object("TutorialPanel").activeSelf = false;
        ASSERT_TRUE(h.Press("EvolutionButton"));
        h.Frame(0.016f);
    }
};

TEST_F(EvolutionHints, OfferedNodesShowTheirPriceAndARefusalIsSaid) {
    const platform::UiObject& cost = h.Object("EvoButton1Cost");
    EXPECT_TRUE(cost.ActiveInHierarchy());
    EXPECT_EQ(cost.text, "100");
    EXPECT_FALSE(h.Object("EvoButton3Cost").ActiveInHierarchy());  // not offered yet
    EXPECT_FALSE(h.Object("EvoButton0Cost").activeSelf);           // the body is never bought
    for (int n = 0; n < evo::kNodes; ++n) ExpectFits(h.Object("EvoButton" + std::to_string(n) + "Cost"), "100000");

    const platform::UiObject& refusal = h.Object("EvoRefusal");
    PP->Gens = 100;  // a node of 100 wants more than 100
    ASSERT_TRUE(h.Press("EvoButton1"));
    EXPECT_EQ(PP->TreeEvo[1], 0);
    h.Frame(0.016f);
    EXPECT_TRUE(refusal.ActiveInHierarchy());
    ExpectFits(refusal, refusal.text);
    h.Advance(EvoHints::kRefusalTime + 0.1f);
    EXPECT_FALSE(refusal.activeSelf);

    // Bought with the description open: it tells of the new node, and its price is gone.
    PP->Gens = 150;
    PS->Appraisal = 3;
    ASSERT_TRUE(h.Press("EvoInfoButton"));
    ASSERT_TRUE(h.Press("EvoButton1"));
    h.Frame(0.016f);
    EXPECT_EQ(PP->TreeEvo[1], 1);
    EXPECT_FALSE(refusal.activeSelf);
    EXPECT_FALSE(cost.activeSelf);
    EXPECT_TRUE(h.Object("EvoDescription").activeSelf);
    EXPECT_NE(h.Object("EvoDescriptionText").text.find(Get<EvoScript>().Description(1)), std::string::npos);
}

TEST_F(EvolutionHints, AHeldNodeTellsItsEffectAndIsNotBought) {
    PP->Gens = 5000;
    PS->Appraisal = 3;
    platform::UiObject& root = h.Scene().root;
    float x, y;
    h.Object("EvoButton2").WorldCenter(x, y);
    platform::PointerInput input;
    input.Down(root, x, y);
    input.Advance(platform::PointerInput::kHoldSeconds + 0.1f);
    const platform::UiObject& description = h.Object("EvoDescription");
    EXPECT_TRUE(description.activeSelf);
    EXPECT_NE(h.Object("EvoDescriptionText").text.find(Get<EvoScript>().Description(2)), std::string::npos);
    input.Up(root, x, y);
    EXPECT_EQ(PP->TreeEvo[2], 0);
    EXPECT_FALSE(description.activeSelf);
    // Too little Appraisal hides the effect, as the description does.
    PS->Appraisal = 1;
    input.Down(root, x, y);
    input.Advance(platform::PointerInput::kHoldSeconds + 0.1f);
    EXPECT_EQ(h.Object("EvoDescriptionText").text.find(Get<EvoScript>().Description(2)), std::string::npos);
    input.Up(root, x, y);
    // A plain press still buys.
    input.Down(root, x, y);
    input.Up(root, x, y);
    EXPECT_EQ(PP->TreeEvo[2], 1);
}

}  // namespace
