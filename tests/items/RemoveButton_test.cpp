// Throwing items away: the Froggy's thanks, the Scary skull's curse and what guards against
// it, and every thrown item's container freed.
#include <functional>
#include <string>
#include <vector>

#include "app/FlyOff.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "items/DropFixture.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace {

using Draws = std::function<void(platform::ScriptedRandom&)>;

// Each test adds items through the fixture, queues the draws their removal should take, and checks
// the log lines that Throw returns together with the inherited saved flag. The random source is
// scripted, so a case that queues no draw also proves that none is made.
class RemoveButtonTest : public DropFixture {
protected:
    std::vector<std::string> Throw(UIItem& item) { return Drop(item, "RemoveButton"); }
    void ExpectGone(const UIItem& item, int slot) { ExpectFreed(item, slot); }
};

// Each gain takes two draws, a base amount and then a factor, in the order power, evil points,
// knowledge, genes. In the last case power is 10 * 2 * 1 = 20, points 100 * 2.5 = 250, knowledge 1
// * 4 * 1.5 = 6 and genes 0.5 * 3 * 3 = 4.5. The very first draw decides whether there is a reward
// at all: 0 rewards, 1 ends the matter with no further draw.
TEST_F(RemoveButtonTest, FroggyRewardsOneReleaseInFiveWithinItsBounds) {
    struct Case {
        const char* name;
        Draws draws;
        float power, zlo, exp, gens;
        std::vector<std::string> lines;
    };
    const auto& e = EatText();
    const std::string loves = G().texts.OtherText[13];
    auto knowledge = [this](const char* v) { return "<color=#7D7AFF>" + std::string(v) + Texts(0); };
    // Multipliers: power 2, knowledge 4, genes 3, each gain then times 1..5; wickedness none.
    const Case cases[] = {
        {"the draw misses", [](auto& s) { s.Int(1); }, 0, 5000, 0, 0, {}},
        {"the least reward",
         [](auto& s) { s.Int(0).Real(0).Real(5).Real(0).Real(5).Real(0).Real(5).Real(0).Real(5); },
         0,
         5000,
         0,
         0,
         {loves, e[11] + "0.</color>", e[14] + "0.", knowledge("0"), e[12] + "0."}},
        {"the greatest reward",
         [](auto& s) { s.Int(0).Real(200).Real(5).Real(5000).Real(5).Real(200).Real(5).Real(200).Real(5); },
         2000,
         30000,
         4000,
         3000,
         {loves, e[11] + "2000.</color>", e[14] + "25000.", knowledge("4000"), e[12] + "3000."}},
        {"each gain its own draws, no floor boost",
         [](auto& s) { s.Int(0).Real(10).Real(1).Real(100).Real(2.5f).Real(1).Real(1.5f).Real(0.5f).Real(3); },
         20,
         5250,
         6,
         4.5f,
         {loves, e[11] + "20.</color>", e[14] + "250.", knowledge("6"), e[12] + "4."}},
    };
    // The cases share one scene, so the gains and the points are set back at the top of every
    // round; without that each case would add to the last one's totals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStageType(stage::kEvolution);  // a floor boost would draw again
        PP->PlayerPower = 0;
        PP->Exp = 0;
        PP->Gens = 0;
        G().profile.Zlo = 5000;
        UIItem& froggy = Add(item::kFroggy);
        // Queued only after the Froggy is in the inventory, so these draws belong to the throw and
        // not to adding the item.
        c.draws(h.Script());
        EXPECT_EQ(Throw(froggy), c.lines);
        EXPECT_FLOAT_EQ(PP->PlayerPower, c.power);
        EXPECT_FLOAT_EQ(G().profile.Zlo, c.zlo);
        EXPECT_FLOAT_EQ(PP->Exp, c.exp);
        // The field keeps the fraction while the log line shows a whole number: 4.5 genes are
        // stored but reported as 4, since a half goes to the even neighbour.
        EXPECT_FLOAT_EQ(PP->Gens, c.gens);
        EXPECT_EQ(saved, !c.lines.empty()) << "a reward refreshes the numbers and saves";
        if (saved) {
            EXPECT_EQ(PP->GenText->text, platform::FormatWhole(PP->Gens));
        }
        // The slot is 0 in every round only because the previous Froggy was fully freed.
        ExpectGone(froggy, 0);
        EXPECT_EQ(Items(), 0);
    }
}

// A vigilance draw below the technique's level averts the curse: at level 3, 0 and 2 spare the
// life and 3 costs one. With level 0, or once fallen, no draw is queued, so the code must not ask
// for one. Being fallen is decided before vigilance and heals a life, but never past three.
TEST_F(RemoveButtonTest, ScarySkullCursesUnlessFallenOrVigilant) {
    struct Case {
        const char* name;
        bool fallen;
        int vigilance;
        int lives;
        Draws draws;
        int livesAfter;
        int line;  // 0 for the technique's line
    };
    const Case cases[] = {
        {"no protection", false, 0, 3, [](auto&) {}, 2, 18},
        {"vigilance 3, drawn 0", false, 3, 3, [](auto& s) { s.Int(0); }, 3, 0},
        {"vigilance 3, drawn 2", false, 3, 3, [](auto& s) { s.Int(2); }, 3, 0},
        {"vigilance 3, drawn 3", false, 3, 3, [](auto& s) { s.Int(3); }, 2, 18},
        {"vigilance 1, drawn 19", false, 1, 2, [](auto& s) { s.Int(19); }, 1, 18},
        {"fallen heals", true, 0, 2, [](auto&) {}, 3, 20},
        {"fallen at full lives", true, 0, 3, [](auto&) {}, 3, 20},
        {"fallen and vigilant: no draw, a life", true, 5, 1, [](auto&) {}, 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both protections are written in every round, because a value left from the case before
        // would change which branch the skull takes.
        PP->TreeEvo[evo::kFallen] = c.fallen ? 1 : 0;
        Tech->Abilities[technique::kConstantVigilance] = c.vigilance;
        PP->LPoints = c.lives;
        UIItem& skull = Add(item::kScarySkull);
        c.draws(h.Script());
        const std::string line = c.line ? EatText()[c.line] : G().texts.TechniquesText[46];
        EXPECT_EQ(Throw(skull), std::vector<std::string>{line});
        EXPECT_EQ(PP->LPoints, c.livesAfter);
        // Fallen at full lives still expects a save although the count stays at 3; only the
        // averted curse leaves the flag false.
        EXPECT_EQ(saved, c.line != 0) << "a life won or lost is shown and saved";
        ExpectGone(skull, 0);
    }
}

TEST_F(RemoveButtonTest, SkullIsGoneBeforeTheCurseIsCounted) {
    // A full inventory; the first life lost brings the tutorial's Froggy, which takes the
    // skull's place.
    Tut->FirstLoseTutorial = false;
    // Nine larvae take slots 0 to 8 and the skull the last ordinary one, 9. If its container were
    // freed only after the life is taken, the tutorial's Froggy would find no room.
    for (int k = 0; k < 9; ++k) Add(item::kLarva);
    UIItem& skull = Add(item::kScarySkull);
    ASSERT_EQ(Items(), Inventory::kOrdinarySlots);
    // The order of the lines shows the nesting: the Froggy is found while the loss is being
    // handled, and the curse's own line follows.
    EXPECT_EQ(Throw(skull), (std::vector<std::string>{Texts(text::kFoundFood) + G().texts.OtherText[3] + "</color>.",
                                                      EatText()[18]}));
    EXPECT_EQ(Items(), Inventory::kOrdinarySlots);
    // The reference names a container, not a kind of item, so after the throw it shows whatever
    // was placed there next.
    EXPECT_EQ(skull.IId, item::kFroggy);
    EXPECT_EQ(skull.CurrentSlot, 9);
}

TEST_F(RemoveButtonTest, OrdinaryItemIsJustThrownAway) {
    Add(item::kFirstBook);
    UIItem& larva = Add(item::kLarva);
    EXPECT_TRUE(Throw(larva).empty());
    EXPECT_FALSE(saved);
    // The book keeps slot 0, so the larva lay in slot 1, and only that slot may be emptied.
    ExpectGone(larva, 1);
    EXPECT_EQ(Items(), 1);
    // The freed container and slot take the next find.
    Add(item::kLarva);
    EXPECT_EQ(Inv->LastNewItem, &larva);
    EXPECT_EQ(larva.CurrentSlot, 1);
}

TEST_F(RemoveButtonTest, AThrownItemFallsIntoTheBinAndIsHeard) {
    const struct {
        int id;
        int heard;
    } cases[] = {{item::kLarva, sfx::kCard}, {item::kScarySkull, sfx::kDescent}};
    const platform::UiObject& ghost = h.Object("RemoveGhost");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        UIItem& item = Add(c.id);
        const std::string sprite = item.Picture().sprite;
        Throw(item);
        EXPECT_TRUE(ghost.activeSelf);
        EXPECT_EQ(ghost.sprite, sprite);
        EXPECT_EQ(dynamic_cast<platform::SilentSound&>(*h.Engine().sound).last, c.heard);
        h.Advance(FlyOff::kTime + 0.1f);
        EXPECT_FALSE(ghost.activeSelf);
    }
}

TEST_F(RemoveButtonTest, WornItemThrownAwayTakesItsPowerOff) {
    // Stage multiplier 2: a sword of 80, a hat of 50.
    UIItem& sword = Add(item::kSword, 40);
    UIItem& hat = Add(item::kHat, 25);
    h.Drag(sword.Object(), Inv->ISlots[Inventory::kSwordSlot]->Object());
    h.Drag(hat.Object(), Inv->ISlots[Inventory::kSwordSlot + 1]->Object());
    // The worn total is the sum of both, 80 + 50 = 130, while the sword's share is also kept on
    // its own. Both totals have to be corrected when the sword goes.
    ASSERT_FLOAT_EQ(PP->EquipPower, 130);
    ASSERT_FLOAT_EQ(PP->SwordPower, 80);
    ASSERT_EQ(Items(), 0);

    Throw(sword);
    ExpectGone(sword, Inventory::kSwordSlot);
    EXPECT_FLOAT_EQ(PP->EquipPower, 50);
    EXPECT_FLOAT_EQ(PP->SwordPower, 0);
    EXPECT_EQ(Items(), 0) << "no ordinary slot was freed";
    Throw(hat);
    EXPECT_FLOAT_EQ(PP->EquipPower, 0);
}

}  // namespace
