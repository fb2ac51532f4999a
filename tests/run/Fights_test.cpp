// Monsters and fights: the monster table, titles, the hero's power, the fight information,
// the rules of a press in their order, the cost of a loss and the guardians' exchange.
#include <functional>
#include <string>
#include <vector>

#include "cardgame/CardGame.h"
#include "game/Codes.h"
#include "game/TextIds.h"
#include "run/DungeonFixture.h"

// Plays fights on scripted luck: meeting a monster draws its kind and power, and for a titled one
// a factor, and from both powers comes the chance `n`. A press of the fight button then goes
// through the special rules, the draw on the chance, and the rewards or the beating. Guardians
// take another path, with payments and finally a card game. Draws are queued in the order the
// fight takes them, and techniques or evolutions add draws of their own. Some tests call the
// monster, power or loss methods directly to check one stage alone.
class Fights : public DungeonFixture {};

TEST_F(Fights, EvenPowersGiveFiftyPercentAndAStrongEnemy) {
    PP->PlayerPower = 100;
    PS->Appraisal = 4;
    MeetSkeleton(100);
    // The chance is the hero's share of both powers in percent: 100 of 200 gives 50.
    EXPECT_FLOAT_EQ(PA->n, 50);
    EXPECT_EQ(PA->Text1->text, "(<color=red>You</color>) " + PP->PlayerEvo + "\nPower: 100");
    EXPECT_EQ(PA->Text2->text, "(<color=red>Enemy</color>) Strong Skeleton\nPower: 100");
    EXPECT_EQ(PA->Text3->text, "Probability of victory: 50%");
    EXPECT_EQ(LastLog(), Texts(15) + "Skeleton.");
    EXPECT_TRUE(PA->FightButton->activeSelf);
}

TEST_F(Fights, DangerWordAndLabelsFollowTheAppraisalGrade) {
    struct Case {
        int appraisal;
        float monster;  // against a hero of power 100
        const char* meeting;
        const char* text1;
        const char* text2;
    };
    // Each grade reveals more: 1 hides all, 2 gives names and the danger word, 3 adds the
    // monster's power. The word follows the monster's share of both powers: 0 of 100 is miserable,
    // 50 of 150 weak, 300 of 400 infernal.
    const Case cases[] = {
        {1, 100, "???.", "(<color=red>You</color>) ???\nPower: ???", "(<color=red>Enemy</color>) ???\nPower: ???"},
        {2, 0, "Skeleton.", "(<color=red>You</color>) @\nPower: ???",
         "(<color=red>Enemy</color>) Miserable Skeleton\nPower: ???"},
        {3, 50, "Skeleton.", "(<color=red>You</color>) @\nPower: ???",
         "(<color=red>Enemy</color>) Weak Skeleton\nPower: 50"},
        {3, 100 * 3.0f, "Skeleton.", "(<color=red>You</color>) @\nPower: ???",
         "(<color=red>Enemy</color>) Infernal Skeleton\nPower: 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("appraisal " + std::to_string(c.appraisal) + ", monster " + std::to_string(c.monster));
        // A marker that only survives if the meeting leaves this label untouched.
        PA->Text3->text = "left alone";
        PS->Appraisal = c.appraisal;
        PP->PlayerPower = 100;
        // The power of 300 is reached as a draw of 100 times a multiplier of 3; the weaker
        // monsters keep their drawn power at a multiplier of 1.
        PP->StageMultiplier = c.monster > 100 ? 3 : 1;
        MeetSkeleton(c.monster > 100 ? 100 : c.monster);
        std::string text1 = c.text1;
        // The table marks the place of the hero's evolution name with @, since that name is known
        // only from the running game.
        if (auto at = text1.find('@'); at != std::string::npos) text1.replace(at, 1, PP->PlayerEvo);
        EXPECT_EQ(LastLog(), Texts(15) + c.meeting);
        EXPECT_EQ(PA->Text1->text, text1);
        EXPECT_EQ(PA->Text2->text, c.text2);
        EXPECT_EQ(PA->Text3->text, "left alone") << "below grade 4 the chance is not shown";
    }
}

TEST_F(Fights, MonsterTableAtTheFloorBoundaries) {
    struct Case {
        float stage;
        int rm;
        int extra;  // the kind drawn in an "any of" cell, -1 for none
        int kind;
    };
    // Rows come in pairs on either side of a boundary, by draw or by level. At level 9 a draw of
    // 899 is still kind 0 and 900 is kind 1, while at level 10 the same 899 already gives kind 1.
    const Case cases[] = {
        {9, 899, -1, 0},  {9, 900, -1, 1},  {9, 999, 9, 9},   {10, 899, -1, 1}, {10, 999, 4, 4},
        {39, 989, -1, 4}, {40, 989, -1, 8}, {69, 0, -1, 0},   {69, 10, -1, 1},  {70, 0, 3, 3},
        {70, 10, -1, 4},  {89, 9, 4, 4},    {89, 10, -1, 5},  {90, 9, 5, 5},    {90, 10, -1, 6},
        {99, 999, -1, 9}, {90, 600, -1, 9}, {60, 889, -1, 7}, {60, 890, -1, 8},
    };
    const float tops[10] = {100, 250, 450, 650, 800, 950, 1150, 1300, 1600, 10000};
    PP->StageMultiplier = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE("StageLevel " + std::to_string(c.stage) + ", RM " + std::to_string(c.rm));
        PP->StageLevel = c.stage;
        h.Script().Int(c.rm);
        // An "any of" cell draws the kind itself, between the table draw and the power.
        if (c.extra >= 0) h.Script().Int(c.extra);
        // Half of the expected power is drawn because the multiplier of 2 doubles it: 50 becomes
        // 100 for kind 0. Without title or curse, Monster and MPower then agree.
        h.Script().Real(tops[c.kind] / 2);
        PA->CurrentMonster();
        EXPECT_EQ(h.Script().Pending(), 0u);
        EXPECT_EQ(PA->RM, c.rm);
        EXPECT_FLOAT_EQ(PA->Monster, tops[c.kind]);
        EXPECT_EQ(PA->CurrentMonsterName, PP->MonsterName[c.kind]);
        EXPECT_FLOAT_EQ(PA->MPower, tops[c.kind]);
        EXPECT_EQ(PA->MonsterPicture->sprite, "monster-" + std::to_string(c.kind));
    }
}

TEST_F(Fights, FifthGuardiansCurseStrengthensByKind) {
    PA->Boss5Curse = 3;
    PP->Boss5MonstersMods[0] = 1.5f;
    // The modifier of kind 0 is added to 1, so the drawn 40 grows by 1.5 times itself: 40 * 2.5 =
    // 100.
    h.Script().Int(0).Real(40);
    PA->CurrentMonster();
    EXPECT_FLOAT_EQ(PA->MPower, 100);
}

TEST_F(Fights, TitlesByFactor) {
    // The values at 4, 3 and 2 check which side a bound belongs to: exactly 4 is a Commander, not
    // yet a King. A factor of 1 still earns the lowest title.
    const struct {
        float m;
        const char* title;
    } cases[] = {{4.5f, " King"}, {4.0f, " Commander"}, {3.0f, " Boss"}, {2.0f, " Leader"}, {1.0f, " Leader"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Set again for each case, because NewMonster uses up the request and turns it into
        // kTitled.
        PA->BFight = fight::kTitledNext;
        // The factor is drawn last, after the kind and the power it multiplies.
        h.Script().Int(0).Real(50).Real(c.m);
        PA->NewMonster();
        EXPECT_EQ(PA->CurrentMonsterName, std::string("Skeleton") + c.title);
        EXPECT_FLOAT_EQ(PA->MPower, 50 * c.m);
        EXPECT_EQ(PA->BFight, fight::kTitled);
    }
}

// In Russian the title joins the monster's name with a hyphen, and a restored fight still
// finds the monster's kind from that name.
class RussianFights : public RunFixture {};

TEST_F(RussianFights, TitleJoinsTheNameAndKeepsTheKind) {
    // The run is started here with its language, which is why the class stands on RunFixture: the
    // SetUp of DungeonFixture starts a run without one.
    StartRun({way::kGoAhead}, "ru_RU");
    PA->BFight = fight::kTitledNext;
    h.Script().Int(0).Real(50).Real(4.5f);
    PA->NewMonster();
    EXPECT_EQ(PA->CurrentMonsterName, "Скелет-король");
    // The kind has to be found from the whole joined name, title included.
    EXPECT_EQ(PP->MonsterKind(PA->CurrentMonsterName), 0);
}

TEST_F(Fights, DevilsGrinWeakensTitledMonstersOnly) {
    Tech->Abilities[technique::kDevilsGrin] = 2;
    h.Script().Int(0).Real(80);
    PA->NewMonster();
    EXPECT_FLOAT_EQ(PA->MPower, 80) << "an ordinary monster keeps its power";
    PA->BFight = fight::kTitledNext;
    h.Script().Int(0).Real(80).Real(2.5f);
    PA->NewMonster();
    // The technique at 2 takes a tenth after the title's factor: 80 * 2.5 = 200, less 20 is 180.
    EXPECT_FLOAT_EQ(PA->MPower, 80 * 2.5f * 0.9f);
}

TEST_F(Fights, HeroPowerTakesEveryTermInOrder) {
    PP->PlayerPower = 100;
    PP->EquipPower = 50;
    PP->SwordPower = 20;
    Tech->Abilities[technique::kAbsolutePower] = 1;  // +40
    Tech->Abilities[technique::kSwordMastery] = 2;   // +40, twice with Equipped Skeleton
    PP->TreeEvo[evo::kEquipped] = 1;                 // +50 more equipment
    // Blessing, EPower and DSteps are shares added to 1, so 0.5 counts as 1.5 and 1 as 2. Curse,
    // MadFactor and GFactor multiply as they stand.
    PA->Blessing = 0.5f;
    PA->Curse = 0.8f;
    PP->EPower = 1;
    PS->MadFactor = 2;
    PS->GFactor = 1.5f;
    Tech->Abilities[technique::kDragonSteps] = 1;
    PP->DSteps = 0.5f;
    // The sum comes first, 320 in all, and the factors apply to the whole of it: 320 * 1.5 * 0.8 =
    // 384, then 384 * 9 = 3456. A term added after a factor would change the result.
    PA->MyCurrentPower();
    // ((150 + 40 + 40 + 50 + 40) * 1.5 * 0.8) * 2 * 2 * 1.5 * 1.5
    EXPECT_FLOAT_EQ(PA->PPower, 3456);

    Tech->Abilities[technique::kEyesOfTheAbyss] = 2;
    // The technique adds a draw that the call above did not need. A 1 is below 2 and multiplies
    // the power by ten.
    h.Script().Int(1);
    PA->MyCurrentPower();
    EXPECT_FLOAT_EQ(PA->PPower, 34560) << "Eyes of the Abyss at 2 sees weaknesses below 2 in 50";
    EXPECT_EQ(LastLog(), G().texts.TechniquesText[41]);
    // A draw of 2 misses. The power is computed anew on each call, so the earlier tenfold value
    // does not linger.
    h.Script().Int(2);
    PA->MyCurrentPower();
    EXPECT_FLOAT_EQ(PA->PPower, 3456);
}

TEST_F(Fights, TitledMonsterIsNotAnnouncedAndStaysAfterALoss) {
    PP->PlayerPower = 100;
    PA->BFight = fight::kTitledNext;
    const int lines = PA->LogLength;
    h.Script().Int(0).Real(50).Real(4.5f);
    PA->StartFight();
    EXPECT_EQ(PA->LogLength, lines) << "no meeting line for a titled monster";
    EXPECT_EQ(PA->CurrentMonsterName, "Skeleton King");
    EXPECT_EQ(PA->MonsterPicture->sprite, "monster-0-titled");
    // Kept to show that the next press meets the same monster at the same strength: the loss must
    // not draw a new one or weaken it.
    const float mpower = PA->MPower;

    QueueLostPress();
    QueueBeating();
    ASSERT_TRUE(h.Press(*PA->FightButton));
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->LPoints, 2);
    EXPECT_EQ(PA->BFight, fight::kTitled);
    EXPECT_EQ(PA->CurrentMonsterName, "Skeleton King");
    EXPECT_FLOAT_EQ(PA->MPower, mpower);
    EXPECT_TRUE(PA->FightButton->activeSelf);
    // The timer stays hidden while the titled monster remains, as the fight is not over.
    EXPECT_FALSE(PA->TimerBar->activeSelf);

    // Beating it gives the titled rewards and closes the fight.
    QueueWonPress();
    // The two draws after the knowledge are BR and the branch, where 1 keeps a single book. The
    // last two lose their rolls, so the book is the only item.
    h.Script().Real(0).Int(1).Int(1).Int(1).Int(1);  // knowledge, a book draw and two loot rolls
    const int items = Items();
    ASSERT_TRUE(h.Press(*PA->FightButton));
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PA->BFight, fight::kOrdinary);
    EXPECT_FALSE(PA->FightButton->activeSelf);
    EXPECT_TRUE(PA->TimerBar->activeSelf);
    EXPECT_EQ(Items(), items + 1) << "a titled monster always leaves a book or tablets";
}

TEST_F(Fights, OrdinaryLossEndsTheFightAndCostsALife) {
    PP->PlayerPower = 100;
    MeetSkeleton(100);
    QueueLostPress();
    QueueBeating(100);
    // The total is kept across the run's events, so the gain of 100 is measured from here.
    const float zlo = G().profile.Zlo;
    h.Press(*PA->FightButton);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->LPoints, 2);
    EXPECT_FALSE(PA->FightButton->activeSelf);
    EXPECT_FALSE(PA->MonsterPicture->activeSelf) << "the monster leaves with the fight";
    EXPECT_TRUE(PA->Text2->text.empty());
    EXPECT_FLOAT_EQ(G().profile.Zlo, zlo + 100);
    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 2u);
    // The beating is logged before the evil points it brings.
    EXPECT_EQ(lines[lines.size() - 2], Texts(text::kBeaten));
    EXPECT_EQ(lines.back(), "<color=#FFBA00>100" + Texts(text::kEvilReceived));
}

TEST_F(Fights, RulesDrawInOrderAndOnlyWhenReached) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<int> ints;  // the rules' whole-number draws, in order
        float draw;             // the draw on the chance; -1 when not reached
        bool fightOn;
        int line;  // PAText line logged by the rule, -1 for none
    };
    // A draw is taken for each of the first three rules even when its node or skill is missing, so
    // the zeros of the last case win nothing. Cowardice at 2 acts on 9 but not on 10, and then
    // takes one more draw; the chance is not drawn.
    const Case cases[] = {
        {"Death Skeleton", [&] { PP->TreeEvo[evo::kOfDeath] = 1; }, {0}, -1, false, 71},
        {"the first draw is made without its node", [&] { PP->TreeEvo[evo::kTerrifying] = 1; }, {0, 0}, -1, false, 24},
        {"cowardice below 50 %", [&] { PS->Cowardice = 2; }, {1, 1, 9, 0}, -1, true, -1},
        {"cowardice at its bound", [&] { PS->Cowardice = 2; }, {1, 1, 10}, 20, false, text::kVictory},
        {"the chance itself", [] {}, {0, 0, 0}, 20, false, text::kVictory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PP->TreeEvo = {};
        PS->Cowardice = -1;
        PP->PlayerPower = 50;
        // The hero has 50 of 150, below the half that cowardice needs, and a draw of 20 still wins
        // under 33.
        MeetSkeleton(100);  // chance 33 %
        c.setup();
        for (int v : c.ints) h.Script().Int(v);
        if (c.draw >= 0) h.Script().Real(c.draw);
        // Each rule that ends the fight here wins it, so the victory's draws follow. Cowardice
        // leaves the fight open and brings no reward.
        if (!c.fightOn) QueueEmptyVictory();
        h.Press(*PA->FightButton);
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(PA->FightButton->activeSelf, c.fightOn);
        EXPECT_EQ(PP->LPoints, 3);
        // A win logs Victory and the knowledge after the rule's own line.
        const auto lines = LogLines();
        // When the rule's line is Victory itself, only the knowledge comes after it, so it is
        // second from the end, not third.
        if (c.line >= 0) {
            EXPECT_EQ(lines[lines.size() - (c.line == text::kVictory ? 2 : 3)], Texts(c.line));
        }
        // Closes the fight that cowardice leaves open, so that the next case can meet its own
        // monster.
        PA->EndFight();
    }
}

TEST_F(Fights, RoyalWillTurnsALossIntoAWin) {
    Tech->Abilities[technique::kRoyalWill] = 1;
    PP->PlayerPower = 100;
    MeetSkeleton(100);
    QueueLostPress();
    // This draw comes after the lost chance and before any beating. A 0 is below the technique's
    // 1, so the victory's draws are queued where those of a beating would stand.
    h.Script().Int(0);
    QueueEmptyVictory(20);
    h.Press(*PA->FightButton);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->LPoints, 3);
    EXPECT_FLOAT_EQ(PP->Exp, 20);
    EXPECT_TRUE(Logged(G().texts.TechniquesText[48]));
    EXPECT_TRUE(Logged(Texts(text::kVictory)));
    EXPECT_FALSE(PA->FightButton->activeSelf);
}

TEST_F(Fights, LossOnADeathFloorMayTakeEveryLife) {
    struct Case {
        int survivalNode;  // -1: none
        int a;
        int deathDraw;  // -1: no draw
        int lives;      // after the loss, of 3
    };
    // Survival is checked first: Undying holds at 44 and fails at 45. Only a hero who did not
    // survive draws for death, where 5 costs one life and 4 costs all. The fatal case stands last
    // because it ends the run.
    const Case cases[] = {{-1, 99, 5, 2},
                          {evo::kTough, 14, -1, 3},
                          {evo::kSurvivalist, 29, -1, 3},
                          {evo::kUndying, 44, -1, 3},
                          {evo::kUndying, 45, 4, 0}};
    SetStageType(stage::kDeath);
    for (const Case& c : cases) {
        SCOPED_TRACE("node " + std::to_string(c.survivalNode) + ", a " + std::to_string(c.a));
        PP->TreeEvo = {};
        if (c.survivalNode >= 0) PP->TreeEvo[c.survivalNode] = 1;
        PP->LPoints = 3;
        h.Script().Int(c.a);
        if (c.deathDraw >= 0) h.Script().Int(c.deathDraw);
        // Greed, grudge and the evil points are drawn whether or not the hero survived.
        h.Script().Int(99).Int(99).Real(0);
        PA->BattleLoss();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        if (c.lives > 0) {
            EXPECT_EQ(PP->LPoints, c.lives);
        } else {
            EXPECT_TRUE(PA->DPanel->activeSelf) << "all lives gone: the run is over";
        }
        const auto lines = LogLines();
        EXPECT_EQ(lines[lines.size() - 2] == Texts(14), c.lives == 3) << "the survival line";
    }
}

TEST_F(Fights, EvilFloorPaysUpToFiveTimesTheBeating) {
    SetStageType(stage::kEvil);
    const float zlo = G().profile.Zlo;
    // The floor's factor is drawn after the evil points and multiplies them: 500 * 5 = 2500.
    h.Script().Int(99).Int(99).Int(99).Real(500).Real(5);
    PA->BattleLoss();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FLOAT_EQ(G().profile.Zlo, zlo + 2500);
    EXPECT_EQ(LastLog(), "<color=#FFBA00>2500" + Texts(text::kEvilReceived));
}

TEST_F(Fights, GuardianAtThreeLivesCostsTwoThenOpensTheCardGame) {
    PS->Appraisal = 4;
    PA->FightButton->activeSelf = true;
    PA->BossCollision(guardian::Floor(guardian::kFirst));
    EXPECT_EQ(PA->BFight, fight::Guardian(guardian::kFirst));
    EXPECT_EQ(PA->Text2->text, "(<color=red>Enemy</color>) Shizaard\nPower: ???");
    // A guardian's power stays hidden even at grade 4, and the chance is shown as 0: a press does
    // not draw on it.
    EXPECT_EQ(PA->Text3->text, "Probability of victory: 0%");
    EXPECT_EQ(LastLog(), G().texts.BossInfo[1]);
    EXPECT_TRUE(PA->NewLevelBossInAction->activeSelf);
    EXPECT_EQ(PA->NewLevelBossInAction->sprite, PA->BossSprites[0]);

    const float zlo = G().profile.Zlo;
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // The first draw picks the taunt by its index and the second is the payment. None of the
        // rules of an ordinary press is drawn.
        h.Script().Int(press).Real(100);  // a taunt, the payment
        h.Press(*PA->FightButton);
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(PP->LPoints, 3 - press);
        EXPECT_TRUE(Logged(G().texts.BossFraza[press]));
        EXPECT_FLOAT_EQ(G().profile.Zlo, zlo + 100 * press);
        // Here the beaten line closes the log, after the payment, in the reverse order of an
        // ordinary loss.
        EXPECT_EQ(LastLog(), Texts(text::kBeaten));
    }
    auto& cards = Get<CardGame>();
    // With one life left the press takes no life, taunt or payment; it deals the guardian five
    // cards, one draw each.
    for (int card = 0; card < 5; ++card) h.Script().Int(0);  // the guardian's hand
    h.Press(*PA->FightButton);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->LPoints, 1) << "the card game costs no life";
    EXPECT_EQ(cards.CurrentBoss, guardian::kFirst);
    EXPECT_EQ(LastLog(), G().texts.BossFraza[5]);
    EXPECT_EQ(PA->BFight, fight::Guardian(guardian::kFirst));
    EXPECT_TRUE(cards.Panel->activeSelf);
}

TEST_F(Fights, GuardianPaymentOnAnEvilFloor) {
    SetStageType(stage::kEvil);
    PA->BossCollision(guardian::Floor(2));
    EXPECT_EQ(PA->BFight, fight::Guardian(2));
    const float zlo = G().profile.Zlo;
    // The first number is already the payment, as this guardian draws no taunt: 1000 * 5 = 5000.
    h.Script().Real(1000).Real(5);
    h.Press(*PA->FightButton);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FLOAT_EQ(G().profile.Zlo, zlo + 5000);
    EXPECT_FALSE(Logged(G().texts.BossFraza[0])) << "only the first guardian taunts";
}

TEST_F(Fights, FirstFightShowsItsTutorialOnce) {
    Tut->FirstFightTutorial = false;
    PP->PlayerPower = 100;
    MeetSkeleton(100);
    EXPECT_EQ(G().profile.Tutorial, tutorial::kFight + 1) << "its first page shown";
    EXPECT_TRUE(Tut->FirstFightTutorial);
    // Cleared so that a second showing would be noticed; the fight is then closed to let another
    // monster be met.
    G().profile.Tutorial = 0;
    PA->EndFight();
    MeetSkeleton(100);
    EXPECT_EQ(G().profile.Tutorial, 0);
}

TEST_F(Fights, DangerWordBounds) {
    // d = 100 - n, that is the monster's share of both powers.
    const struct {
        float hero;
        float monster;
        const char* word;
    } cases[] = {{300, 100, "Weak "}, {300, 99, "Miserable "}, {33, 99, "Infernal "}, {33, 98, "Strong "}};
    PS->Appraisal = 2;
    // The bounds are 25 and 75, both inclusive upwards: 100 of 400 is exactly 25 and weak, 99 of
    // 399 falls just under. Likewise 99 of 132 is exactly 75 and infernal, while 98 of 131 is only
    // strong.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        PP->PlayerPower = c.hero;
        MeetSkeleton(c.monster);
        EXPECT_EQ(PA->Text2->text, std::string("(<color=red>Enemy</color>) ") + c.word + "Skeleton\nPower: ???");
        PA->EndFight();
    }
}
