// The round timer: walking steps at the five-second marks, the round's end, taking a way,
// the floor tint and the player log.
#include <string>
#include <vector>

#include "game/Codes.h"
#include "platform/Sound.h"
#include "run/RunFixture.h"

namespace {

// Under a chest's code with monster chance 100 every step is a fight step that starts no
// fight, so each walking step draws exactly one number: the script counts the steps.
constexpr int kChest = reward::kOrdinaryChest;

// A round is a countdown that takes a walking step at each five-second mark and has its own ending
// for sleep, for a descent and for ordinary ways. Most tests set up a round, queue one draw or
// more for each step and let time run; others call Walking, TimerEnd or GoForward directly to
// leave the clock out. TimeLeft and the block counters TAct decide when a step is due, and the way
// code and the floor type decide what it meets. The last tests follow the player log and the tint
// that SetStageType gives a floor.
struct RoundCase {
    const char* name;
    int code;
    float seconds;
    int blocks;
    int steps;
};

}  // namespace

class Round : public RunFixture {
protected:
    void SetUp() override { StartRun(); }

    // Runs a round under `code` to its end at `fps` frames per second, `steps` steps expected.
    void Walk(int code, float seconds, int blocks, int steps, float fps) {
        // Draws are compared with the monster chance, here 100, so the 50 queued for each step is
        // always a fight step.
        SetRound(code, seconds, blocks, 100);
        for (int i = 0; i < steps; ++i) h.Script().Int(50);
        const auto& heard = dynamic_cast<platform::SilentSound&>(*h.Engine().sound);
        // The sound counter is never reset, so only its growth over this round is compared.
        const int before = heard.played;
        // One second more than the round needs, so that rounding in the sum of many frame times
        // cannot leave it unfinished.
        h.Advance(seconds + 1, fps);
        EXPECT_EQ(h.Script().Pending(), 0u) << "fewer steps than expected";
        EXPECT_EQ(heard.played - before, steps) << "every step is heard, and only they";
        EXPECT_FALSE(PA->TimerBar->activeSelf);
    }
};

TEST_F(Round, WalksOnceAtEachFiveSecondMarkWhateverTheFrameRate) {
    // A 30 s round has marks at 25, 20, 15, 10 and 5, five steps in all. The end at 0 is no mark,
    // so 60 s gives eleven steps and 40 s seven.
    const RoundCase cases[] = {
        {"30 s round", kChest, 30, 5, 5}, {"60 s round", kChest, 60, 11, 11}, {"40 s sleep", way::kSleep, 40, 7, 7}};
    // 4 fps lands exactly on every mark; the others fall between them.
    for (const RoundCase& c : cases)
        for (float fps : {4.0f, 7.0f, 30.0f, 60.0f, 144.0f}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(fps) + " fps");
            // The fourth entry stands for the Resume button. A sleep brings back the buttons that
            // were up before it, so without this the sleep row would end with no Resume.
            PA->Sleep = {false, false, false, true};
            Walk(c.code, c.seconds, c.blocks, c.steps, fps);
            EXPECT_TRUE(PA->Resume->activeSelf);
        }
}

TEST_F(Round, FrameThatPassesSeveralMarksWalksOnce) {
    SetRound(kChest, 30, 5, 100);
    PA->TimeSpeed = 50;
    h.Script().Int(50);
    // Only one number is queued for the two marks passed. The block counter jumps from 5 to 3
    // instead of being worked off mark by mark, and so the mark at 20 gives no step of its own.
    h.Frame(0.25f);  // 12.5 s of round time: past 25 and 20
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_EQ(PA->TAct[0], 3);
    EXPECT_EQ(PA->TAct[1], 3);
    EXPECT_FLOAT_EQ(PA->TimeLeft, 17.5f);
}

TEST_F(Round, DoubleSpeedHalvesTheRoundAndKeepsItsSteps) {
    SetRound(kChest, 30, 5, 100);
    PA->TimeSpeed = 2;
    // 100 is more than this round can use, so the doubled speed lasts to its end.
    PA->SpeedTimer = 100;
    for (int i = 0; i < 5; ++i) h.Script().Int(50);
    h.Advance(14.9f);
    EXPECT_TRUE(PA->TimerBar->activeSelf) << "the round is not over before 15 s";
    h.Advance(0.2f);
    EXPECT_FALSE(PA->TimerBar->activeSelf);
    EXPECT_TRUE(PA->Resume->activeSelf);
    EXPECT_EQ(h.Script().Pending(), 0u);
    // Speed outlives the round while bought time is left.
    EXPECT_FLOAT_EQ(PA->SpeedTimer, 70);
    EXPECT_FLOAT_EQ(PA->TimeSpeed, 2);
}

TEST_F(Round, SpeedRunsOutAtTheRoundThatUsesItUp) {
    PA->TimeSpeed = 3;
    // The bought time equals the length of the round, so it reaches zero just as the round ends.
    // Speed then returns to 1, and the fill turns from green back to red.
    PA->SpeedTimer = 30;
    PA->TimerBar->children()[0]->spriteColor = {0, 255, 0, 255};
    Walk(kChest, 30, 5, 5, 60);
    EXPECT_FLOAT_EQ(PA->TimeSpeed, 1);
    EXPECT_EQ(PA->TimerBar->children()[0]->spriteColor, (platform::Color{255, 0, 0, 255}));
}

TEST_F(Round, TimerBarShowsFillAndWholeSecondsLeft) {
    SetRound(kChest, 30, 5, 100);
    // Only the mark at 25 is passed in 7.4 s, so one draw is enough.
    h.Script().Int(50);
    h.Advance(7.4f, 10);
    const auto& bar = PA->TimerBar->children();
    // The fill grows with the time gone by, 7.4 / 30 or about 0.247, while the text counts down:
    // 22.6 s left is shown as 23.
    EXPECT_NEAR(bar[0]->fillAmount, 7.4f / 30, 1e-4);
    EXPECT_EQ(bar[1]->text, "23");
    EXPECT_TRUE(PA->BGanim->animFlags["isWalking"]);
}

TEST_F(Round, RoundEndShowsResumeAndStopsWalking) {
    // Both factors are set away from 1, to show that they last for one round and are put back at
    // its end.
    PS->MadFactor = 3;
    PS->OFactor = 2;
    Walk(kChest, 30, 5, 5, 60);
    EXPECT_TRUE(PA->Resume->activeSelf);
    EXPECT_FALSE(PA->BGanim->animFlags["isWalking"]);
    EXPECT_FLOAT_EQ(PS->MadFactor, 1);
    EXPECT_FLOAT_EQ(PS->OFactor, 1);
    // Nothing runs while the round is over.
    h.Advance(10);
    EXPECT_FALSE(PA->TimerBar->activeSelf);
}

TEST_F(Round, SleepEndsWithWakingUpAndTheButtonsThatWereUp) {
    // The entries remember Button1, Button2, Button3 and Resume in this order. Waking brings back
    // exactly those that were up, and Resume stays hidden here.
    PA->Sleep = {true, false, true, false};
    // Unlike the end of an ordinary round, waking must not reset this factor, because the hero
    // returns to the same choice it had before.
    PS->MadFactor = 3;
    PA->BGanim->animFlags["isWalking"] = false;
    Walk(way::kSleep, 40, 7, 7, 30);
    EXPECT_EQ(LastLog(), "You woke up.");
    EXPECT_TRUE(ResumeS->Button1->activeSelf);
    EXPECT_FALSE(ResumeS->Button2->activeSelf);
    EXPECT_TRUE(ResumeS->Button3->activeSelf);
    EXPECT_FALSE(PA->Resume->activeSelf);
    EXPECT_FALSE(PA->BGanim->animFlags["isWalking"]) << "the hero sleeps, it does not walk";
    EXPECT_FLOAT_EQ(PS->MadFactor, 3) << "sleep keeps the factors";
}

TEST_F(Round, FightStepAfterAChestStartsNoFightButMayTitleTheNextMonster) {
    G().profile.StageType[0] = stage::kCommanders;
    SetRound(kChest, 30, 5, 100);
    // On a floor of this type a fight step makes a second draw, and 0 gives the next monster a
    // title. The mark stays for a later fight while this round walks on.
    h.Script().Int(50).Int(0);  // fight step; the next monster is titled
    h.Advance(5.1f);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_EQ(PA->BFight, fight::kTitledNext);
    EXPECT_FALSE(PA->FightButton->activeSelf);
    EXPECT_TRUE(PA->TimerBar->activeSelf);
}

// Which event a walking step meets, and that each draw is made only where its rule is
// reached, with its bounds.
TEST_F(Round, WalkingStepMeetsTheFirstEventWhoseRuleHolds) {
    // Holds whole and real draws in one list, because a step may mix them and their order matters.
    // The flag tells which queue call to use.
    struct Draw {
        bool real;
        float v;
    };
    auto I = [](int v) { return Draw{false, static_cast<float>(v)}; };
    auto R = [](float v) { return Draw{true, v}; };
    const std::string forgiven = "<color=white>Sanctuary:</color> You have been forgiven.";
    const std::string drunk = "<color=#75FF4F>Spring:</color> The life-giving water was drunk.";
    const std::string slept = "<color=#AA04FF>Sleep:</color> You restored <color=#60FF76>1 life</color>. ";
    const std::string nothing = "Nothing seems to be here.";
    struct Case {
        const char* name;
        int way;
        int stage;
        std::vector<Draw> draws;
        std::string history;
        std::string line;  // empty: nothing logged
        bool chests;
    };
    // The first draw, 50, is above the monster chance of 10, so the step is quiet. The rules are
    // then tried in order: sanctuary, spring, secret room, sleep, and last a find or a thought. A
    // rule draws only if the way or the floor calls for it, and a success ends the step. On a
    // sanctuary floor with the spring way, 1 misses the sanctuary and the following 0 meets the
    // spring.
    const Case cases[] = {
        {"sanctuary way",
         way::kSanctuary,
         stage::kNormal,
         {I(50), I(0), I(0)},
         "int 0..99 -> 50; int 0..4 -> 0; int 0..14 -> 0; ",
         forgiven,
         false},
        {"sanctuary floor",
         way::kGoAhead,
         stage::kSanctuary,
         {I(50), I(0), I(0)},
         "int 0..99 -> 50; int 0..4 -> 0; int 0..14 -> 0; ",
         forgiven,
         false},
        {"no sanctuary, a silent thought",
         way::kSanctuary,
         stage::kNormal,
         {I(50), I(1), I(1), I(1)},
         "int 0..99 -> 50; int 0..4 -> 1; int 0..4 -> 1; int 0..3 -> 1; ",
         "",
         false},
        {"spring way",
         way::kSpring,
         stage::kNormal,
         {I(50), I(0), I(0)},
         "int 0..99 -> 50; int 0..4 -> 0; int 0..3 -> 0; ",
         drunk,
         false},
        {"water floor",
         way::kGoAhead,
         stage::kWater,
         {I(50), I(0), I(0)},
         "int 0..99 -> 50; int 0..4 -> 0; int 0..3 -> 0; ",
         drunk,
         false},
        {"spring way on a sanctuary floor",
         way::kSpring,
         stage::kSanctuary,
         {I(50), I(1), I(0), I(0)},
         "int 0..99 -> 50; int 0..4 -> 1; int 0..4 -> 0; int 0..3 -> 0; ",
         drunk,
         false},
        {"secret room",
         way::kSecretRoom,
         stage::kNormal,
         {I(50), I(0), I(way::kFirstChest), I(reward::kOrdinaryChest), I(way::kLastChest), I(99)},
         "int 0..99 -> 50; int 0..4 -> 0; int 8..10 -> 8; int 8..10 -> 9; int 8..10 -> 10; int 0..99 -> 99; ",
         "",
         true},
        {"sleep", way::kSleep, stage::kNormal, {I(50), I(5)}, "int 0..99 -> 50; int 0..99 -> 5; ", slept, false},
        {"sleep on a water floor meets the spring first",
         way::kSleep,
         stage::kWater,
         {I(50), I(0), I(0)},
         "int 0..99 -> 50; int 0..4 -> 0; int 0..3 -> 0; ",
         drunk,
         false},
        {"sleep on a water floor",
         way::kSleep,
         stage::kWater,
         {I(50), I(1), I(5)},
         "int 0..99 -> 50; int 0..4 -> 1; int 0..99 -> 5; ",
         slept,
         false},
        {"find by the way",
         way::kGoAhead,
         stage::kNormal,
         {I(50), I(0), R(5), I(1), I(1), I(1)},
         "int 0..99 -> 50; int 0..4 -> 0; real 1.000000..10.000000 -> 5.000000; int 0..4 -> 1; int 0..9 -> 1; "
         "int 0..9 -> 1; ",
         nothing,
         false},
    };
    // A first found item would otherwise bring its tutorial into the step.
    Tut->FirstItemDropTutorial = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G().profile.StageType[0] = c.stage;
        SetRound(c.way, 30, 5, 10);
        // A marker line. Where a row expects no message, this must still be the last line, which
        // tells silence from an old message.
        PA->UpdatePlayerLog("before");
        // Lives are already full. Some events restore one, and the count must still be 3
        // afterwards.
        PP->LPoints = 3;
        for (const Draw& d : c.draws) {
            if (d.real) h.Script().Real(d.v);
            else h.Script().Int(static_cast<int>(d.v));
        }
        const size_t before = h.Script().History().size();
        // Called directly, so that exactly one step is taken and the clock plays no part.
        PA->Walking();
        EXPECT_EQ(h.Script().Pending(), 0u);
        EXPECT_EQ(h.Script().History().substr(before), c.history);
        EXPECT_EQ(LastLog(), c.line.empty() ? "before" : c.line);
        EXPECT_EQ(ResumeS->Button1->activeSelf, c.chests);
        EXPECT_EQ(PP->LPoints, 3) << "the lives are cut to the maximum after every step";
    }
}

// A fight step needs a draw not above the monster chance; after a chest it starts no fight,
// and a titled monster is drawn for even while one is already due.
TEST_F(Round, FightStepAtTheMonsterChanceAndAfterAChest) {
    Tech->Abilities[technique::kDragonSteps] = 2;
    SetRound(kChest, 30, 5, 10);
    // The limit is inclusive: a draw of 10 against a chance of 10 is a fight step, and it ends
    // after that one draw.
    h.Script().Int(10);
    const size_t before = h.Script().History().size();
    PA->Walking();
    EXPECT_EQ(h.Script().History().substr(before), "int 0..99 -> 10; ");
    EXPECT_TRUE(PA->TimerBar->activeSelf);
    EXPECT_FLOAT_EQ(PP->DSteps, 0.06f) << "Dragon Steps grow on every step";

    // 11 is the first value above the chance, and the two further draws belong to the quiet step.
    // The growth of 0.06 at level 2 comes on both kinds of step, giving 0.12 after two.
    h.Script().Int(11).Int(1).Int(1);  // above the chance: a quiet step, a silent thought
    PA->Walking();
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_FLOAT_EQ(PP->DSteps, 0.12f);

    G().profile.StageType[0] = stage::kCommanders;
    PA->BFight = fight::kTitled;
    // The second 0 would title the next monster. The draw is still made, but the state must stay
    // kTitled and not fall back to the mark for the next one.
    h.Script().Int(0).Int(0);
    PA->Walking();
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_EQ(PA->BFight, fight::kTitled);
}

// A run file from elsewhere may hold any time left; the round only waits the longer.
TEST_F(Round, AnEndlessTimeLeftWalksNoStep) {
    SetRound(kChest, 30, 5, 100);
    PA->TimeLeft = 1e30f;
    h.Frame(0.25f);  // no step may draw
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_TRUE(PA->TimerBar->activeSelf);
}

TEST_F(Round, TimerStaysStoppedWhileTheDeathPanelIsUp) {
    SetRound(kChest, 30, 5, 100);
    PA->TimerBar->activeSelf = false;
    PA->DPanel->activeSelf = true;
    // Nothing is queued, and TimeLeft must remain at the full 30 s: the panel stops the countdown
    // itself and does not merely hide its bar.
    h.Advance(30);  // no step may draw
    EXPECT_FALSE(PA->TimerBar->activeSelf);
    EXPECT_FLOAT_EQ(PA->TimeLeft, 30);
}

TEST_F(Round, TimerResumesByItselfWhenNothingElseIsUp) {
    SetRound(kChest, 30, 5, 100);
    PA->TimerBar->activeSelf = false;
    // A hidden bar with no panel and no button up means a round that was interrupted. The same
    // frame that shows the bar again already counts, so 0.1 s is gone.
    h.Frame(0.1f);
    EXPECT_TRUE(PA->TimerBar->activeSelf);
    EXPECT_NEAR(PA->TimeLeft, 29.9f, 1e-4);
}

TEST_F(Round, TakingAWaySetsUpItsRound) {
    struct Case {
        int code;
        float seconds;
        int blocks;
        int chance;   // on an ordinary floor
        int despair;  // on a floor of despair
    };
    // The cave has the higher monster chance, and a floor of despair raises it further, from 30 to
    // 60. Going down takes twice the usual time. The block count is the number of marks inside the
    // round: 30 / 5 - 1 = 5 and 60 / 5 - 1 = 11.
    const Case cases[] = {{way::kGoAhead, 30, 5, 10, 30}, {way::kSanctuary, 30, 5, 10, 30},
                          {way::kSpring, 30, 5, 10, 30},  {way::kLair, 30, 5, 10, 30},
                          {way::kCave, 30, 5, 30, 60},    {way::kSecretRoom, 30, 5, 10, 30},
                          {way::kGoDown, 60, 11, 10, 30}};
    for (const Case& c : cases)
        for (int type : {stage::kNormal, stage::kDespair}) {
            SCOPED_TRACE("way " + std::to_string(c.code) + " on stage type " + std::to_string(type));
            G().profile.StageType[0] = type;
            ResumeS->Button2->activeSelf = true;
            ResumeS->BInt2 = c.code;
            // The madness panel is put up beforehand, so the check below shows that taking a way
            // closes it.
            PA->MPanel->activeSelf = true;
            ASSERT_TRUE(h.Press(*ResumeS->Button2));
            EXPECT_EQ(PA->Way, 2);
            EXPECT_EQ(PA->TheWay, c.code);
            EXPECT_FLOAT_EQ(PA->TimeLeft, c.seconds);
            EXPECT_FLOAT_EQ(PA->Timer, c.seconds);
            // Both counters must start equal. They are compared to find the next mark, and stale
            // values from an earlier round would shift the steps.
            EXPECT_EQ(PA->TAct[0], c.blocks);
            EXPECT_EQ(PA->TAct[1], c.blocks);
            EXPECT_EQ(PA->MChance, type == stage::kDespair ? c.despair : c.chance);
            EXPECT_TRUE(PA->TimerBar->activeSelf);
            EXPECT_FALSE(PA->MPanel->activeSelf);
            EXPECT_FALSE(ResumeS->Button2->activeSelf);
        }
}

// A run that has ended has no save, and neither the round's end nor a way taken writes one.
TEST_F(Round, RoundEndAndTakenWaySaveOnlyWhileLivesRemain) {
    for (int lives : {1, 0}) {
        SCOPED_TRACE(std::to_string(lives) + " lives");
        // Written directly, without MyLifes, so that zero lives bring no forgiveness or death
        // panel and only the two saving places are tested.
        PP->LPoints = lives;
        SetRound(kChest, 30, 5, 100);
        h.ClearDebugLines();
        PA->TimerEnd();
        h.Engine().files.Flush();  // the saved line comes once the write is done
        EXPECT_EQ(h.Engine().log.Contains("Player data saved!"), lives == 1) << "round end";

        ResumeS->BInt1 = way::kGoAhead;
        // Cleared again between the halves, or the save at the round's end would count for the way
        // as well.
        h.ClearDebugLines();
        PA->GoForward(1);
        h.Engine().files.Flush();
        EXPECT_EQ(h.Engine().log.Contains("Player data saved!"), lives == 1) << "way taken";
    }
}

TEST_F(Round, AWayNumberOutsideTheButtonsKeepsTheWayCode) {
    SetRound(way::kSpring, 12, 2, 10);
    // There is no fourth button to read a code from, so the old code stays. The round is still set
    // up anew for that code: 30 s in place of the 12 left.
    PA->GoForward(4);
    EXPECT_EQ(PA->Way, 4);
    EXPECT_EQ(PA->TheWay, way::kSpring);
    EXPECT_FLOAT_EQ(PA->TimeLeft, 30);
}

TEST_F(Round, SixteenthLogLineDropsTheFirst) {
    for (int i = 1; i <= 16; ++i) PA->UpdatePlayerLog("line " + std::to_string(i));
    // The log holds 15 lines. From then on each new line pushes the others up by one, so its
    // length stays the same while LinesLogged keeps counting.
    EXPECT_EQ(PA->LogLength, 15);
    EXPECT_EQ(PA->PlayerLog[0]->text, "line 2");
    EXPECT_EQ(PA->PlayerLog[14]->text, "line 16");
    PA->UpdatePlayerLog("<color=red>line 17</color>");
    EXPECT_EQ(PA->PlayerLog[0]->text, "line 3");
    EXPECT_EQ(PA->PlayerLog[14]->text, "<color=red>line 17</color>");
    EXPECT_EQ(PA->LinesLogged, 17u) << "the count goes on where the lines drop off";
}

TEST_F(Round, LogTakesTheWorkingTextThatItClears) {
    PA->str = "built up in str";
    // The argument is the very string that the call empties. The text has to reach its log line
    // before the clearing, or an empty line would be logged.
    PA->UpdatePlayerLog(PA->str);
    EXPECT_EQ(PA->PlayerLog[0]->text, "built up in str");
    EXPECT_EQ(PA->str, "");
}

TEST_F(Round, ShortLogLeavesTheLaterLinesEmpty) {
    PA->UpdatePlayerLog("one");
    PA->UpdatePlayerLog("two");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"one", "two"}));
    // Unused places must hold empty text, so that nothing from an earlier state shows below the
    // last line.
    for (int i = 2; i < 15; ++i) EXPECT_EQ(PA->PlayerLog[i]->text, "");
}

TEST_F(Round, StageTintFollowsTheCurrentFloorsType) {
    struct Case {
        int type;
        bool shown;
        platform::Color color;
    };
    // An ordinary floor hides the tint panel, so its colour is left empty and not compared. The
    // others lay a faint colour over the scene, with an alpha of 11 out of 255.
    const Case cases[] = {{stage::kNormal, false, {}},
                          {stage::kDespair, true, {255, 0, 0, 11}},
                          {stage::kDeath, true, {0, 0, 0, 11}},
                          {stage::kSanctuary, true, {0, 255, 151, 11}},
                          {stage::kKnowledge, true, {208, 0, 255, 11}},
                          {stage::kEvil, true, {255, 186, 0, 11}}};
    // A floor other than 0 is chosen, so that reading the first entry of StageType instead of the
    // current one would fail.
    G().profile.CStage = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE("stage type " + std::to_string(c.type));
        G().profile.StageType[4] = c.type;
        h.ClearDebugLines();
        PA->SetStageType();
        EXPECT_EQ(PA->BGanim->sprite, "dungeon-bg-" + std::to_string(c.type)) << "each kind of floor has its wall";
        EXPECT_EQ(PA->StageTypePanel->activeSelf, c.shown);
        if (c.shown) {
            EXPECT_EQ(PA->StageTypePanel->spriteColor, c.color);
        }
        EXPECT_EQ(h.DebugLines().back(), "Stage - 4 StageType=" + std::to_string(c.type));
    }
}

TEST_F(Round, TheTimerReadsTheWholeSecondsLeft) {
    SetRound(kChest, 30, 5, 100);
    platform::UiObject& label = *PA->TimerBar->children()[1];
    const struct {
        float left;
        const char* text;
        bool overwritten;  // by another hand since the last frame
    } cases[] = {{29.6f, "30", false}, {29.4f, "29", false}, {29.2f, "29", false}, {29.1f, "29", true},
                 {12.5f, "12", false}, {0.6f, "1", false},   {0.4f, "", false},    {0.3f, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        PA->TimeLeft = c.left;
        PA->TAct[0] = 0;  // no step to walk
        if (c.overwritten) label.text = "7";
        h.Frame(0);
        EXPECT_EQ(label.text, c.text);
    }
}
