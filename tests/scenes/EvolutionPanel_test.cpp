// The evolution panel's layout: every label holds its longest text in both languages, and
// the tree's nodes and the gens label keep clear of each other.
#include <string>
#include <vector>

#include "growth/EvoScript.h"
#include "run/RunFixture.h"
#include "support/Layout.h"

using testing_support::ExpectFits;
using testing_support::Overlap;
using testing_support::WorldBox;

namespace {

class EvolutionPanel : public RunFixture {};

// Each pass calls StartRun again, which rewrites the text tables and loads the scene anew. The
// EvoScript reference is therefore fetched inside the loop, after the load, and must not be
// carried from one language to the next.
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
        // Only nodes up to kObservant are tried, since the text built here needs both children
        // from kTree. A description sits at EvoText[n + 1] up to kEquipped and at EvoText[n + 24]
        // beyond it, so node 0 reads entry 1; entries 0 and 16 are the headings.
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
    // Holds all that a node or the gens label must not touch; the nodes themselves join in the
    // next loop.
    std::vector<const platform::UiObject*> others = {&h.Object("EvolutionTitle"), &h.Object("EvolutionClose"),
                                                     ES.infoButton};
    for (const platform::UiObject* b : ES.EvoButtons) others.push_back(b);
    for (int n = 0; n < evo::kNodes; ++n) {
        const auto box = WorldBox(*ES.EvoButtons[n]);
        EXPECT_TRUE(box.left >= panel.left && box.right <= panel.right && box.bottom >= panel.bottom &&
                    box.top <= panel.top)
            << n;
        for (const platform::UiObject* o : others) {
            // The list contains the node under test as well, and a box would overlap itself, so it
            // is skipped by address.
            if (o != ES.EvoButtons[n]) {
                EXPECT_FALSE(Overlap(box, WorldBox(*o))) << n << " " << o->name;
            }
        }
    }
    // The gens label rides 120 above each node that can still grow.
    platform::UiObject& label = *ES.GenToEvo;
    // The test moves the label itself, so the 120 here has to follow the offset the panel uses.
    // The node below the label is in the list too, which checks that 120 clears it.
    for (int n = 0; n <= evo::kEquipped; ++n) {
        label.rect.x = ES.EvoButtons[n]->rect.x;
        label.rect.y = ES.EvoButtons[n]->rect.y + 120;
        const auto box = WorldBox(label);
        EXPECT_TRUE(box.top <= panel.top && box.left >= panel.left) << n;
        for (const platform::UiObject* o : others) EXPECT_FALSE(Overlap(box, WorldBox(*o))) << n << " " << o->name;
    }
}

}  // namespace
