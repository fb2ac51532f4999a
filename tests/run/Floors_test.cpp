// Floors, guardians and death: the descent and its steps, the guardians' floors in this
// run and the next, the card game's result, the last floor, the end of a run.
#include <filesystem>
#include <limits>
#include <string>

#include "cardgame/CardGame.h"
#include "game/Codes.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "platform/PointerInput.h"
#include "platform/Sound.h"
#include "run/DungeonFixture.h"

// Each test puts the hero on a chosen level, queues in the script the random numbers the descent
// will ask for, then calls AGoDown or UpdateCardGame and reads back the level, the profile, the
// log and the panels. Draws are taken in queue order, so they must be queued before the call that
// uses them, and a count of zero pending shows that each queued draw was consumed. StageLevel
// counts from zero while the label counts from one: level 8 is shown as "Floor: 9". A descent goes
// through at once, is held up by a guardian until a card game is won, or costs lives and may end
// the run.
class Floors : public DungeonFixture {
protected:
    // Writes may still be waiting when a test asks, so they are flushed first. Without that the
    // answer could describe the disk as it was before the last save or deletion.
    bool RunSaveExists() {
        h.Engine().files.Flush();
        return std::filesystem::exists(h.DataDir() + "/MySaveData.dat");
    }
};

TEST_F(Floors, DescentRaisesTheFloorAndItsMultipliers) {
    G().profile.StageType[1] = stage::kEvolution;
    h.Script().Int(0).Real(0.1f).Real(0.25f).Real(0.4f);
    QueueShop();
    PA->AGoDown();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FLOAT_EQ(PP->StageLevel, 1);
    EXPECT_EQ(G().profile.CStage, 1);
    EXPECT_TRUE(G().profile.StageObs[1]);
    EXPECT_EQ(G().profile.MaxStage, 1);
    EXPECT_FLOAT_EQ(PP->StageMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(PP->StageExpMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(PP->StageGenMultiplier, 1.4f);
    EXPECT_EQ(PA->CFloor->text, "Floor: 2");
    const auto& heard = dynamic_cast<platform::SilentSound&>(*h.Engine().sound);
    EXPECT_EQ(heard.last, sfx::kDescent);
    EXPECT_EQ(heard.ambient, stage::kEvolution) << "the new floor's drone";
    EXPECT_TRUE(PA->EvilRew->activeSelf);
    EXPECT_TRUE(PA->Resume->activeSelf);
    const auto lines = LogLines();
    EXPECT_EQ(lines[lines.size() - 3], Texts(43));
    EXPECT_EQ(lines[lines.size() - 2], Texts(44));
    EXPECT_EQ(lines.back(), G().texts.StageAppraisal[stage::kEvolution]);
    EXPECT_TRUE(h.Engine().log.Contains("PlayerCstage= 1"));
    EXPECT_TRUE(h.Engine().log.Contains("StageType= " + std::to_string(stage::kEvolution)));
}

TEST_F(Floors, TenDescentsMultiplyByOnePointOneToOnePointFour) {
    // Ten descents from level 0 pass through level 8, where the first guardian stands. Unless it
    // is marked beaten, the ninth call would open a fight and the level would stay at 8.
    G().profile.BossDied[guardian::kFirst - 1] = true;  // so floor 9 lets the hero pass
    for (float growth : {0.1f, 0.4f}) {
        SCOPED_TRACE(growth);
        PP->StageLevel = 0;
        // Level and multipliers are put back for the second growth value, since the first pass
        // leaves them at level 10 and about 2.59.
        PP->StageMultiplier = PP->StageExpMultiplier = PP->StageGenMultiplier = 1;
        for (int i = 0; i < 10; ++i) {
            QueueDescent(growth);
            PA->AGoDown();
        }
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_FLOAT_EQ(PP->StageLevel, 10);
        // Growth compounds: 1.1 to the tenth power is 2.5937 and 1.4 to the tenth is 28.925.
        // Adding the growth each time would give only 2 and 5. The tolerance leaves room for ten
        // rounded float products.
        EXPECT_NEAR(PP->StageMultiplier, growth < 0.2f ? 2.5937f : 28.925f, 0.001f);
        EXPECT_FLOAT_EQ(PP->StageMultiplier, PP->StageGenMultiplier);
    }
}

TEST_F(Floors, FirstDescentGivesTheTutorialGifts) {
    // A flag still false makes this descent count as the first of the run, which is what brings
    // the gifts.
    Tut->FirstNewStageTutorial = false;
    const int items = Items();
    // The gifts are drawn before anything else in the descent, so their three numbers are queued
    // ahead of QueueDescent. One item comes from each draw, hence the three extra items expected
    // below.
    h.Script().Int(item::kFirstBook + 4).Int(item::kFirstFood).Int(item::kFroggy);
    QueueDescent();
    PA->AGoDown();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(G().profile.Tutorial, tutorial::kNewStage + 1) << "its first page shown";
    EXPECT_EQ(Items(), items + 3);
    EXPECT_TRUE(Logged("<color=#7D7AFF>Book" + Texts(text::kItemReceived)));
    EXPECT_TRUE(Logged("You found <color=#88FF9C>Food</color>."));
}

TEST_F(Floors, GuardianOfFloorNineThenTheFloorAfterAWonCardGame) {
    // StageLevel and CStage are set together because the level is kept both in the run and in the
    // profile, and the test compares both after the descent.
    PP->StageLevel = G().profile.CStage = guardian::Floor(guardian::kFirst);
    PA->AGoDown();
    EXPECT_EQ(h.Script().Pending(), 0u) << "a guardian floor draws nothing before the fight";
    EXPECT_FLOAT_EQ(PP->StageLevel, guardian::Floor(guardian::kFirst)) << "the descent waits for the guardian";
    EXPECT_EQ(PA->BFight, fight::Guardian(guardian::kFirst));
    EXPECT_TRUE(PA->FightButton->activeSelf);
    EXPECT_FALSE(PA->Resume->activeSelf);

    auto& cards = Get<CardGame>();
    cards.CurrentBoss = guardian::kFirst;
    // No cards are played: the result is written directly, 1 for a win and -1 for a loss, and
    // UpdateCardGame acts on it.
    cards.CardGameResult = 1;
    // The win itself makes the descent that the guardian held up, so the draws must be waiting
    // before UpdateCardGame. AGoDown is not called a second time.
    QueueDescent();
    cards.UpdateCardGame();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    // Guardians are numbered from 1 and BossDied from 0, so guardian g has its flag at g - 1.
    EXPECT_TRUE(G().profile.BossDied[guardian::kFirst - 1]);
    EXPECT_EQ(PA->BFight, fight::kOrdinary);
    EXPECT_FALSE(PA->FightButton->activeSelf);
    EXPECT_EQ(PA->CFloor->text, "Floor: 10");
    EXPECT_EQ(G().profile.CStage, 9);
    EXPECT_TRUE(Logged(G().texts.BossFraza[6]));
}

TEST_F(Floors, LostCardGameEndsTheRun) {
    const int g = 2;
    PP->StageLevel = guardian::Floor(g);
    PA->AGoDown();
    EXPECT_EQ(PA->BFight, fight::Guardian(g));
    auto& cards = Get<CardGame>();
    cards.CurrentBoss = g;
    cards.CardGameResult = -1;
    cards.UpdateCardGame();
    EXPECT_TRUE(PA->DPanel->activeSelf);
    EXPECT_EQ(dynamic_cast<platform::SilentSound&>(*h.Engine().sound).last, sfx::kLoss);
    EXPECT_EQ(G().profile.DCount, 1);
    EXPECT_FALSE(G().profile.BossDied[g - 1]);
}

TEST_F(Floors, SicknessRightAfterTheFifthGuardianMayEndTheRun) {
    // The card game is played at one life; the descent it wins is one of the sick forties.
    PA->Boss4Curse = 1;
    // Both curses are at 1 before the win. The sickness draw queued below is taken on the descent
    // from the fifth guardian, in contrast to the descent from the fourth, which is spared.
    PA->Boss5Curse = 1;
    PP->StageLevel = G().profile.CStage = guardian::Floor(guardian::kFifth);
    PP->LPoints = 1;
    auto& cards = Get<CardGame>();
    cards.CurrentBoss = guardian::kFifth;
    cards.CardGameResult = 1;
    QueueDescent();
    // The sickness draw follows the descent's own draws. It takes one life, and 1 - 1 leaves none,
    // so the win ends in the death panel.
    h.Script().Int(1);
    cards.UpdateCardGame();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_TRUE(PA->DPanel->activeSelf);
    EXPECT_EQ(G().profile.DCount, 1);
    EXPECT_FALSE(RunSaveExists()) << "nothing is saved after the end of the run";
}

// The first three guardians go by the profile's flags, the fourth and fifth by the run's curse
// values: 0 bars the way and a value such as 2 or 3 opens it. Level 47 passes with both curses at
// 0, so a guardian bars its own floor and not those after it.
TEST_F(Floors, GuardiansBarByProfileAndByCurse) {
    // A later run of a profile that beat the first three: only the fourth and fifth bar.
    for (int g = guardian::kFirst; g <= guardian::kLastStaysBeaten; ++g) G().profile.BossDied[g - 1] = true;
    struct Case {
        int stage;
        int boss4Curse;
        int boss5Curse;
        int fight;  // ordinary: the descent is made
    };
    using guardian::Floor;
    const Case cases[] = {
        {Floor(1), 0, 0, fight::kOrdinary},
        {Floor(2), 0, 0, fight::kOrdinary},
        {Floor(3), 0, 0, fight::kOrdinary},
        {Floor(guardian::kFourth), 0, 0, fight::Guardian(guardian::kFourth)},
        {Floor(guardian::kFourth), 2, 0, fight::kOrdinary},
        {Floor(guardian::kFifth), 2, 0, fight::Guardian(guardian::kFifth)},
        {Floor(guardian::kFifth), 2, 3, fight::kOrdinary},
        {47, 0, 0, fight::kOrdinary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("StageLevel " + std::to_string(c.stage));
        PP->StageLevel = static_cast<float>(c.stage);
        // A barred row leaves its guardian's code here, so each row starts again from the ordinary
        // state.
        PA->BFight = fight::kOrdinary;
        PA->Boss4Curse = c.boss4Curse;
        PA->Boss5Curse = c.boss5Curse;
        // Only rows that go down get draws. Queued numbers in a barred row would stay unused and
        // fail the pending check.
        if (c.fight == 0) QueueDescent();
        PA->AGoDown();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(PA->BFight, c.fight);
        // A barred descent must leave the level as it was, and a made one raises it by exactly
        // one.
        EXPECT_FLOAT_EQ(PP->StageLevel, static_cast<float>(c.fight != fight::kOrdinary ? c.stage : c.stage + 1));
    }
}

TEST_F(Floors, FourthGuardiansSicknessOnTheFortiesButNotRightAfterIt) {
    PA->Boss4Curse = 1;
    PP->StageLevel = guardian::Floor(guardian::kFourth);
    QueueDescent();
    PA->AGoDown();
    EXPECT_EQ(h.Script().Pending(), 0u) << "the descent right after the guardian is spared";
    EXPECT_EQ(PP->LPoints, 3);

    // This descent starts one level below the guardian and is no longer spared. A draw of 1 takes
    // one of the three lives, and the same number appears in the log line.
    QueueDescent();
    h.Script().Int(1);
    PA->AGoDown();
    EXPECT_EQ(PP->LPoints, 2);
    EXPECT_EQ(LastLog(), G().texts.CardGameText[37] + "1" + G().texts.CardGameText[38]);

    // The level is set by hand to 39, so the descent leads to level 40. Two lives are left from
    // the step before, and a draw of 2 takes them both.
    PP->StageLevel = 39;
    QueueDescent();
    h.Script().Int(2);
    PA->AGoDown();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_TRUE(PA->DPanel->activeSelf) << "two lives of two: the run ends";
}

// A run file from elsewhere may hold a level no descent reaches; there is no floor below it.
TEST_F(Floors, ALevelBeyondAnyFloorIsNoFloorToGoDownFrom) {
    for (const float level : {3.4e38f, -4.7e14f}) {
        SCOPED_TRACE(level);
        PP->StageLevel = level;
        PA->Resume->activeSelf = false;
        PA->AGoDown();
        EXPECT_EQ(h.Script().Pending(), 0u);
        EXPECT_FLOAT_EQ(PP->StageLevel, level);
        EXPECT_TRUE(PA->Resume->activeSelf);
    }
}

TEST_F(Floors, NoFloorBelowTheHundredth) {
    // Level 99 is shown as floor 100. The call must change neither copy of the level and draw
    // nothing, yet still show Resume, or the player would have no button to go on with.
    PP->StageLevel = 99;
    G().profile.CStage = 99;
    PA->AGoDown();
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_FLOAT_EQ(PP->StageLevel, 99);
    EXPECT_EQ(G().profile.CStage, 99);
    EXPECT_TRUE(PA->Resume->activeSelf) << "the round ends as any other";
    EXPECT_TRUE(h.Engine().log.Contains("No floor below floor 100"));

    // The same through a "Go down" round.
    PA->Resume->activeSelf = false;
    // Half a second with no walking steps: the round ends within the one second advanced and
    // reaches the descent by the timer, not by a direct call.
    SetRound(way::kGoDown, 0.5f, 0, 0);
    h.Advance(1);
    EXPECT_FLOAT_EQ(PP->StageLevel, 99);
    EXPECT_TRUE(PA->Resume->activeSelf);
}

TEST_F(Floors, DeathIsCountedOnceAndLeavesNoRunSave) {
    // An awful chest takes the last two lives.
    PP->LPoints = 2;
    ResumeS->BInt1 = reward::kAwfulChest;
    ResumeS->Button1->activeSelf = true;
    h.Script().Int(2).Real(0).Int(1);
    ASSERT_TRUE(h.Press(*ResumeS->Button1));
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_TRUE(PA->DPanel->activeSelf);
    EXPECT_EQ(G().profile.DCount, 1);
    EXPECT_EQ(G().profile.CStage, 0);
    EXPECT_FALSE(RunSaveExists());

    // Nothing walks on behind the death panel: no draw, no second death, no save.
    h.Advance(40);
    EXPECT_EQ(G().profile.DCount, 1);
    EXPECT_FALSE(RunSaveExists());
    // Either line is accepted, because it depends on whether a save existed when the run's data
    // was deleted.
    EXPECT_TRUE(h.Engine().log.Contains("Data reset complete!") || h.Engine().log.Contains("No save data to delete."));
}

TEST_F(Floors, TheLargestDeathCountStaysAtTheLargest) {
    // One more than the largest int32_t would overflow, which is undefined for a signed number in
    // C++, so the count has to stop at the limit.
    G().profile.DCount = std::numeric_limits<int32_t>::max();
    PA->YouDied();
    EXPECT_EQ(G().profile.DCount, std::numeric_limits<int32_t>::max());
}

TEST_F(Floors, DeathPanelBlocksTheRunsControls) {
    PP->PlayerPower = 100;
    MeetSkeleton(100);
    PA->YouDied();
    platform::UiObject& root = h.Scene().root;
    float x, y;
    // The press is aimed at the middle of the fight button, which is still active under the panel.
    // Going through HitTest and the pointer, as a real press does, shows what lies on top.
    PA->FightButton->WorldCenter(x, y);
    EXPECT_EQ(platform::HitTest(root, x, y), PA->DPanel) << "the panel takes the press";
    platform::PointerInput pointer;
    pointer.Down(root, x, y);
    pointer.Up(root, x, y);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_TRUE(PA->FightButton->activeSelf) << "the fight was not pressed";
    EXPECT_EQ(G().profile.DCount, 1);

    // Its own button leads back to the menu.
    platform::UiObject& button = h.Object("DeathButton");
    button.WorldCenter(x, y);
    pointer.Down(root, x, y);
    pointer.Up(root, x, y);
    EXPECT_TRUE(h.Engine().scenes.LoadPending());
}

TEST_F(Floors, VanityBoastsOnTheWayDown) {
    PS->Vanity = 2;
    // Grade 2 gives a limit of 5 * 2 = 10: a draw of 9 is below it and boasts, a draw of 10 is not
    // and stays silent.
    for (int draw : {9, 10}) {
        SCOPED_TRACE(draw);
        // The vanity draw comes before the descent's own, so it is queued first.
        h.Script().Int(draw);
        QueueDescent();
        PA->AGoDown();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        const auto lines = LogLines();
        // The boast stands just above the three usual lines of a descent, which makes it the
        // fourth from the end.
        EXPECT_EQ(lines[lines.size() - 4] == Texts(41), draw < 10) << "below 5 in 100 per grade";
    }
}
