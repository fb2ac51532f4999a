// The evolution panel's layout in every window: every label holds its longest text in both
// languages, and the tree's nodes, their prices and the gens label keep clear of each other.
#include <string>
#include <vector>

#include "app/EvoHints.h"
#include "app/KeyBindings.h"
#include "growth/EvoScript.h"
#include "growth/PlayerSkills.h"
#include "platform/PointerInput.h"
#include "run/PlayerPoints.h"
#include "run/RunFixture.h"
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
        testing_support::ForEachWindow(h.Scene(), [&] {
            for (int n = 0; n < evo::kNodes; ++n) {
                ExpectFits(*ES.EBText[n], ES.EBText[n]->text);
                ExpectFits(h.Object("EvoButton" + std::to_string(n) + "Cost"), "100000");
            }
            ExpectFits(h.Object("EvolutionTitle"), t.DText[4]);
            ExpectFits(h.Object("EvoInfoButtonText"), t.DText[9]);
            ExpectFits(h.Object("EvolutionButtonText"), t.DText[4]);
            ExpectFits(*ES.GenToEvo, "999999/100000");
            // The longest description: a node, its two children and the headings.
            auto d = [&t](int n) { return n <= evo::kEquipped ? t.EvoText[n + 1] : t.EvoText[n + 24]; };
            for (int n = 0; n <= evo::kObservant; ++n) {
                const EvoScript::Node& node = EvoScript::kTree[n];
                ExpectFits(*ES.EDText, t.EvoText[0] + "\n" + d(n) + "\n\n" + t.EvoText[16] + "\n" + d(node.child1) +
                                           "\n" + d(node.child2));
            }
        });
    }
}

// A page at a time, in every window: each node and each price lies inside the panel, clear
// of the panel's buttons and of the nodes and prices on its page, and so does the gens label
// by the hero's form, whose own price is gone once bought.
TEST_F(EvolutionPanel, NodesPricesAndTheGensLabelKeepClearOfEachOtherOnTheirPage) {
    StartRun();
    h.Object("TutorialPanel").activeSelf = false;
    ASSERT_TRUE(h.Press("EvolutionButton"));
    const EvoScript& ES = Get<EvoScript>();
    std::vector<const platform::UiObject*> controls = {&h.Object("EvolutionTitle"),
                                                       &h.Object("EvolutionClose"),
                                                       &h.Object("EvoPagePrevious"),
                                                       &h.Object("EvoPageNext"),
                                                       ES.infoButton,
                                                       &h.Object("EvoRefusal")};
    auto price = [&](int n) -> const platform::UiObject& { return h.Object("EvoButton" + std::to_string(n) + "Cost"); };
    auto page = [&](int n) { return ES.EvoButtons[n]->parent(); };
    // `o` against the controls and the nodes and prices of page `p`, its own `node` and `form`'s price aside.
    auto clear = [&](const platform::UiObject& o, const platform::UiObject* p, int node, int form,
                     const std::string& what) {
        const auto box = WorldBox(o);
        EXPECT_TRUE(testing_support::Inside(box, WorldBox(h.Object("EvolutionPanel")))) << what;
        for (const platform::UiObject* c : controls) EXPECT_FALSE(Overlap(box, WorldBox(*c))) << what << " " << c->name;
        for (int m = 0; m < evo::kNodes; ++m) {
            if (page(m) != p) continue;
            if (ES.EvoButtons[m] != &o) {
                EXPECT_FALSE(Overlap(box, WorldBox(*ES.EvoButtons[m]))) << what << " node " << m;
            }
            if (m != node && m != form && &price(m) != &o) {
                EXPECT_FALSE(Overlap(box, WorldBox(price(m)))) << what << " price " << m;
            }
        }
    };
    testing_support::ForEachWindow(h.Scene(), [&] {
        for (int n = 0; n < evo::kNodes; ++n) {
            clear(*ES.EvoButtons[n], page(n), n, -1, "node " + std::to_string(n));
            clear(price(n), page(n), n, -1, "price " + std::to_string(n));
        }
        for (int form = 0; form <= evo::kEquipped; ++form) {
            PP->CEvo = form;
            ASSERT_TRUE(h.Press("EvolutionClose"));
            ASSERT_TRUE(h.Press("EvolutionButton"));
            clear(*ES.GenToEvo, page(form), -1, form, "gens by " + std::to_string(form));
        }
    });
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

// The panel opens on the page of the next choice, and its arrows reach every page, so that a
// whole path can be bought by presses alone.
TEST_F(EvolutionHints, APathIsBoughtPageByPageAndTheChoiceIsAlwaysInSight) {
    PP->Gens = 1e6f;
    const std::vector<int> path = {2, 6, 13, 21};
    for (int node : path) {
        ASSERT_TRUE(h.Press("EvolutionClose"));
        ASSERT_TRUE(h.Press("EvolutionButton"));
        EXPECT_TRUE(h.Object("EvoButton" + std::to_string(node)).ActiveInHierarchy()) << node;
        ASSERT_TRUE(h.Press("EvoButton" + std::to_string(node)));
        EXPECT_EQ(PP->TreeEvo[node], 1) << node;
    }
    // The first page and back, by the arrows; they stop at either end.
    EXPECT_TRUE(h.Press("EvoPagePrevious"));
    EXPECT_TRUE(h.Press("EvoPagePrevious"));
    EXPECT_FALSE(h.Press("EvoPagePrevious"));
    EXPECT_TRUE(h.Object("EvoButton0").ActiveInHierarchy());
    EXPECT_FALSE(h.Object("EvoButton21").ActiveInHierarchy());
    EXPECT_TRUE(h.Press("EvoPageNext"));
    EXPECT_TRUE(h.Press("EvoPageNext"));
    EXPECT_FALSE(h.Press("EvoPageNext"));
    EXPECT_TRUE(h.Object("EvoButton21").ActiveInHierarchy());
}

// The keys' focus on a node tells what a hold tells, away from the node, and lets every
// other node be reached; Enter still buys.
TEST_F(EvolutionHints, TheKeysFocusOnANodeTellsItsEffect) {
    PP->Gens = 5000;
    PS->Appraisal = 3;
    platform::UiObject& root = h.Scene().root;
    platform::PointerInput input;
    KeyBindings keys;
    const platform::UiObject& description = h.Object("EvoDescription");
    const platform::UiObject& node = h.Object("EvoButton2");
    for (int i = 0; i < 20 && keys.Focused(root) != &node; ++i) keys.Press(root, Key::Tab, input);
    ASSERT_EQ(keys.Focused(root), &node);
    EXPECT_TRUE(description.activeSelf);
    EXPECT_NE(h.Object("EvoDescriptionText").text.find(Get<EvoScript>().Description(2)), std::string::npos);
    EXPECT_FALSE(Overlap(WorldBox(description), WorldBox(node)));
    EXPECT_EQ(PP->TreeEvo[2], 0);
    // The node the strip lies over is still in reach.
    platform::UiObject& covered = h.Object("EvoButton1");
    ASSERT_TRUE(Overlap(WorldBox(description), WorldBox(covered)));
    float x, y;
    covered.WorldCenter(x, y);
    platform::UiObject* hit = platform::HitTest(root, x, y);
    while (hit && hit != &covered) hit = hit->parent();
    EXPECT_EQ(hit, &covered);
    // Enter buys, as a press does; the focus leaves the bought node and the preview ends.
    keys.Press(root, Key::Enter, input);
    EXPECT_EQ(PP->TreeEvo[2], 1);
    EXPECT_FALSE(description.activeSelf);
    // The description's own place comes back for the description button.
    ASSERT_TRUE(h.Press("EvoInfoButton"));
    EXPECT_EQ(description.rect.w, 840);
}

}  // namespace
