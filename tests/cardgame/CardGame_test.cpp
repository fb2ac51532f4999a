// The guardians' card game: each duel's rounds and end rules, the one-round curses of the
// fourth and fifth guardians, the end of a game on Next and the guardian's hand.
#include "cardgame/CardGame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "growth/EvoScript.h"
#include "run/RunFixture.h"

namespace {

// Plays duels through the screen's own buttons with the random draws scripted beforehand, and
// checks the counts, log, curses and what Next does. Meet opens a duel, Deal may then replace both
// sides' cards, and Play chooses a card and confirms it. Draws are used in the order they are
// queued, the round's own before those of the guardian's next hand, and Meet and Play fail if one
// is left over. A confirmed round stays on show until CardConfirm is pressed again, so a test
// presses it before it plays another.
class CardGameTest : public RunFixture {
protected:
    // Some tests call this again to start over with a new run, so the pointers are fetched after
    // every StartRun.
    void SetUp() override {
        StartRun();
        CG = &Get<CardGame>();
        ES = &Get<EvoScript>();
    }

    // The hero meets guardian g with one life; `hand` are the draws of its first hand.
    void Meet(int g, const std::vector<int>& hand) {
        PP->LPoints = 1;
        PA->BFight = fight::Guardian(g);
        PA->FightButton->activeSelf = true;
        for (int a : hand) h.Script().Int(a);
        // A failed ASSERT leaves only this helper, and the test goes on after it; the first
        // failure reported is the one to read.
        ASSERT_TRUE(h.Press(*PA->FightButton));
        // The hand must have as many draws as the guardian has cards: five for the first, nine for
        // the second, seven for the third, three for the fourth and fifth.
        ASSERT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        ASSERT_TRUE(CG->Panel->activeSelf);
    }

    // Sets both sides' counts and the guardian's hand, its last card `last`.
    void Deal(std::array<int32_t, 3> mine, std::array<int32_t, 3> boss, int last) {
        CG->MyCC = mine;
        CG->BCC = boss;
        CG->BossHand.assign(9, 0);
        // The guardian plays the last card of its hand, so the zeros before it do not affect the
        // round. The total must be from 1 to 9: counts of {5, 1, 1} put `last` at index 6.
        CG->BossHand[CG->BossTotal() - 1] = last;
    }

    // Plays `card` and confirms; `draws` are every draw the round makes.
    void Play(int card, const std::vector<int>& draws) {
        ASSERT_TRUE(h.Press("CardButton" + std::to_string(card)));
        // Queued between the choice and the confirmation, as it is the confirmation that draws.
        for (int a : draws) h.Script().Int(a);
        ASSERT_TRUE(h.Press("CardConfirm"));
        ASSERT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    }

    // The round's own draws `first`, then the `cards` draws of the guardian's next hand.
    static std::vector<int> Then(std::vector<int> first, int cards) {
        // `cards` is the guardian's count after the round, because the next hand is dealt as soon
        // as the card is confirmed. Then({3}, 5) gives 3 and five zeros.
        first.insert(first.end(), cards, 0);
        return first;
    }

    // Tests compare with the game's own tables, so a reworded line does not break them.
    const std::string& Log(int i) { return G().texts.CardLog[i]; }
    std::string Logged() { return CG->CardLogText->text; }
    int Count(const std::string& text, const std::string& part) {
        int n = 0;
        // Resumes one character on, so overlapping matches count as well: "aa" is in "aaa" twice.
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    CardGame* CG = nullptr;
    EvoScript* ES = nullptr;
};

}  // namespace

TEST_F(CardGameTest, OpensAtOneLifeWithTheGuardiansCardsAndItsTutorial) {
    Meet(guardian::kFirst, {2, 1, 0, 0, 0});
    // The chapter's first page is on show, so the page counter has moved on from it.
    EXPECT_EQ(G().profile.Tutorial, tutorial::kCardGame + 1);
    EXPECT_TRUE(Tut->FirstCardGameTutorial);
    EXPECT_FALSE(PA->NewLevelBossInAction->activeSelf);
    EXPECT_EQ(CG->CurrentBossImage->sprite, "boss-1");
    // A draw names a card kind and is followed while that kind lasts, so here the hand equals the
    // draws. Only five entries are compared, as the vector keeps room for more.
    EXPECT_EQ((std::vector<int32_t>(CG->BossHand.begin(), CG->BossHand.begin() + 5)),
              (std::vector<int32_t>{2, 1, 0, 0, 0}));
    const char* names[] = {"Slave", "King", "Death"};
    const char* counts[] = {"x3", "x1", "x1"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(h.Object("CardButton" + std::to_string(k) + "Name").text, names[k]);
        EXPECT_EQ(h.Object("CardButton" + std::to_string(k) + "Count").text, counts[k]);
        EXPECT_EQ(CG->MyCardsImg[k]->sprite, "card-" + std::to_string(k));
    }
    for (int i = 0; i < 18; ++i) EXPECT_EQ(CG->BossCards[i]->activeSelf, i < 5) << i;
    EXPECT_EQ(h.Object("CardConfirmText").text, "Confirm");
    // Nothing chosen yet: confirming does nothing.
    EXPECT_TRUE(h.Press("CardConfirm"));
    // ButtonAction is 0 while nothing is chosen, 1 once a card is chosen and 2 while a confirmed
    // round is on show; Next brings it back to 0.
    EXPECT_EQ(CG->ButtonAction, 0);
}

TEST_F(CardGameTest, KingAgainstSlaveGivesAFourthSlave) {
    Meet(guardian::kFirst, {2, 1, 0, 0, 0});
    ASSERT_TRUE(h.Press("CardButton0"));  // a choice may be changed until confirmed
    EXPECT_EQ(CG->MyChoiceImg->sprite, "card-0");
    // The hand ends in a Slave, which the King wins over: the hero goes from 3 to 4 Slaves and the
    // guardian from 3 to 2. That leaves 2 + 1 + 1 cards, hence four draws.
    Play(1, Then({}, 4));
    EXPECT_EQ(CG->MyCC, (std::array<int32_t, 3>{4, 1, 1}));
    EXPECT_EQ(CG->BCC, (std::array<int32_t, 3>{2, 1, 1}));
    EXPECT_EQ(CG->BossChoiceImg->sprite, "card-0");
    // The heading and one line only; a decided round would add a result line.
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(3));
    EXPECT_EQ(CG->CardGameResult, 0);
    EXPECT_EQ(CG->ButtonAction, 2);
    EXPECT_EQ(h.Object("CardConfirmText").text, "Next");
    // The round stays on show until Next: the cards are ignored meanwhile.
    h.Press("CardButton2");
    EXPECT_EQ(CG->MyChoice, 1);

    h.Press("CardConfirm");
    EXPECT_EQ(CG->ButtonAction, 0);
    EXPECT_EQ(h.Object("CardConfirmText").text, "Confirm");
    EXPECT_EQ(h.Object("CardButton0Count").text, "x4");
    EXPECT_EQ(CG->MyChoiceImg->sprite, "");
    for (int i = 0; i < 18; ++i) EXPECT_EQ(CG->BossCards[i]->activeSelf, i < 4) << i;
}

// A theft's draw is the number of coins taken: 3 from the hero's 4 leaves 1. The loser's count
// drops but the thief's does not rise. With no coins there is no draw, and the count goes from 0
// to -1. Losing the last coin costs the hero the game while goblins remain, yet with none on
// either side the same loss counts as a win.
TEST_F(CardGameTest, CoinGameRounds) {
    enum { kCoin, kGoblin, kTreasure };
    const struct {
        const char* name;
        std::array<int32_t, 3> mine, boss;
        int card, last;
        std::vector<int> draws;  // of the round, before the next hand
        std::array<int32_t, 3> mineAfter, bossAfter;
        // How often the winning or losing line stands in the log. Two end rules can be met in one
        // round and each adds its line, as in the second case.
        int result, resultLines;
    } cases[] = {
        {"the treasure eats the last coin", {2, 1, 1}, {1, 1, 1}, kTreasure, kCoin, {}, {2, 1, 1}, {0, 1, 1}, 1, 1},
        {"and no goblins are left", {2, 0, 1}, {1, 0, 1}, kTreasure, kCoin, {}, {2, 0, 1}, {0, 0, 1}, 1, 2},
        {"no coins, no goblins on either side", {1, 0, 1}, {0, 0, 1}, kCoin, kTreasure, {}, {0, 0, 1}, {0, 0, 1}, 1, 1},
        {"treasures exchange the coins", {2, 1, 1}, {5, 1, 1}, kTreasure, kTreasure, {}, {5, 1, 1}, {2, 1, 1}, 0, 0},
        {"the guardian's goblin steals", {4, 1, 1}, {3, 1, 1}, kTreasure, kGoblin, {3}, {1, 1, 1}, {3, 1, 1}, 0, 0},
        {"a theft from no coins takes one", {0, 1, 1}, {0, 1, 1}, kTreasure, kGoblin, {}, {-1, 1, 1}, {0, 1, 1}, 0, 0},
        {"the hero's goblin takes one coin", {1, 1, 1}, {3, 0, 1}, kGoblin, kTreasure, {1}, {1, 1, 1}, {2, 0, 1}, 0, 0},
        {"a coin bribes the guardian's goblin", {3, 1, 1}, {3, 1, 1}, kCoin, kGoblin, {}, {2, 2, 1}, {3, 0, 1}, 0, 0},
        {"the hero loses the last coin", {1, 1, 1}, {2, 1, 1}, kCoin, kTreasure, {}, {0, 1, 1}, {2, 1, 1}, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a new run, since a decided game takes no further card.
        SetUp();
        Meet(2, {0, 0, 0, 0, 0, 0, 0, 0, 0});
        Deal(c.mine, c.boss, c.last);
        std::vector<int> draws = c.draws;
        int after = 0;
        // A count below zero deals no cards, so it must not lower the number of draws.
        for (int32_t n : c.bossAfter) after += std::max(n, 0);
        Play(c.card, Then(draws, after));
        EXPECT_EQ(CG->MyCC, c.mineAfter);
        EXPECT_EQ(CG->BCC, c.bossAfter);
        EXPECT_EQ(CG->CardGameResult, c.result);
        // For an undecided round this counts the losing line, which must then be absent.
        EXPECT_EQ(Count(Logged(), c.result == 1 ? Log(10) : Log(9)), c.resultLines);
    }
}

TEST_F(CardGameTest, DollsNeverPassFiveAndSewingBothLastPartsDecidesNothing) {
    enum { kDoll, kGirl, kNeedle };
    Meet(3, {0, 0, 0, 0, 0, 0, 0});
    // The first draw is the guardian's card, so both sides play a doll. Both already have five,
    // and neither count rises.
    Play(kDoll, Then({kDoll}, 7));
    EXPECT_EQ(CG->MyCC[kDoll], 5);
    EXPECT_EQ(CG->BCC[kDoll], 5);
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(20));
    h.Press("CardConfirm");

    CG->MyCC = {1, 1, 1};
    CG->BCC = {1, 1, 1};
    // Each needle takes the other side's last doll in the same round, so neither side is ahead.
    // The guardian keeps 0 + 1 + 1 cards, hence two draws for its hand.
    Play(kNeedle, Then({kNeedle}, 2));
    EXPECT_EQ(CG->MyCC[kDoll], 0);
    EXPECT_EQ(CG->BCC[kDoll], 0);
    EXPECT_EQ(CG->CardGameResult, 0);
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(28));
    h.Press("CardConfirm");
    EXPECT_FALSE(h.Object("CardButton0").activeSelf) << "a finished doll is no card to play";
    EXPECT_TRUE(CG->Panel->activeSelf);
}

TEST_F(CardGameTest, FourthGuardiansCurseIsTheHerosCard) {
    // Degradation: the power shrinks by a draw up to 0.3.
    Meet(guardian::kFourth, {0, 0, 0});
    PP->PlayerPower = 100;
    ASSERT_TRUE(h.Press("CardButton1"));
    // Queued by hand because Play knows only whole draws. The fraction comes first and is what the
    // power is multiplied by: 100 * 0.25 = 25. The three others are the next hand, dealt although
    // the game is decided.
    h.Script().Real(0.25f).Int(0).Int(0).Int(0);
    h.Press("CardConfirm");
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FLOAT_EQ(PP->PlayerPower, 25);
    // The curse is the card's index plus one, so 0 stays free for no curse.
    EXPECT_EQ(PA->Boss4Curse, 2);
    EXPECT_EQ(CG->BossChoiceImg->sprite, "card-10");
    EXPECT_EQ(CG->CardGameResult, 1);
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(30) + Log(10));

    // Disease: nothing now.
    SetUp();
    Meet(guardian::kFourth, {0, 0, 0});
    Play(0, Then({}, 3));
    EXPECT_EQ(PA->Boss4Curse, 1);
    EXPECT_EQ(CG->CardGameResult, 1);
}

TEST_F(CardGameTest, PsychosisForgetsByTheDrawsButNeverAppraisal) {
    Meet(guardian::kFourth, {0, 0, 0});
    for (int i = 0; i < skill::kCount; ++i) PS->Skill(i) = 2;
    for (auto& parts : Tech->MyTec) parts.fill(true);
    // Abilities is derived from MyTec, so it has to be worked out again after the parts are set
    // directly.
    Tech->UpdatePlayerAbilities();
    // Per index: the skill's draw, then the technique's; 0 forgets.
    std::vector<int> draws;
    // Even indices forget the skill and multiples of three the technique: 2 loses only the skill,
    // 3 only the technique, 6 both and 1 neither. The two different steps would reveal draws taken
    // in the wrong order.
    for (int i = 0; i < skill::kCount; ++i) {
        draws.push_back(i % 2 == 0 ? 0 : 1);
        draws.push_back(i % 3 == 0 ? 0 : 1);
    }
    Play(2, Then(draws, 3));
    EXPECT_EQ(PA->Boss4Curse, 3);
    // Index 0 still uses up its skill draw; if it were skipped, every later pair would shift by
    // one.
    EXPECT_EQ(PS->Appraisal, 2) << "its draw came up, but Appraisal stays";
    // -1 is the level of a skill the hero does not have.
    for (int i = 1; i < skill::kCount; ++i) EXPECT_EQ(PS->Skill(i), i % 2 == 0 ? -1 : 2) << i;
    for (int i = 0; i < technique::kCount; ++i) {
        const bool forgotten = i % 3 == 0;
        EXPECT_EQ(Tech->MyTec[i][0], !forgotten) << i;
        // An ability counts the known parts of its technique, five or none here.
        EXPECT_EQ(Tech->Abilities[i], forgotten ? 0 : 5) << i;
    }
}

TEST_F(CardGameTest, PlayingDeadEscapesOneTimeInTen) {
    constexpr int kPlayDead = 2;
    // The guardian's card is drawn first, then the escape.
    Meet(guardian::kFifth, {0, 0, 0});
    // Card 1 alone would bring curse 2. The escape draw of 0 overrides it, which shows as curse 4.
    Play(kPlayDead, Then({1, 0}, 3));
    EXPECT_EQ(PA->Boss5Curse, 4);
    EXPECT_EQ(CG->BossChoiceImg->sprite, "card-14");
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(35) + Log(10));

    // Any other escape draw: the guardian's card decides.
    SetUp();
    Meet(guardian::kFifth, {0, 0, 0});
    // The soul curse would take this experience, so its staying at 50 shows that only the flesh
    // curse was applied.
    const float exp = PP->Exp = 50;
    Play(kPlayDead, Then({0, 9}, 3));
    EXPECT_EQ(PA->Boss5Curse, 1);
    EXPECT_EQ(CG->BossChoiceImg->sprite, "card-15");
    EXPECT_EQ(PP->Exp, exp);
}

TEST_F(CardGameTest, FleshCurseTakesTheEvolutionAndRestoresTheTree) {
    // A path of three nodes, each with a life more.
    for (int n : {evo::kWeak, evo::kSturdy, evo::kMajestic}) {
        // Just enough for the one node, so each purchase starts from a known sum.
        PP->Gens = static_cast<float>(EvoScript::kTree[n].cost) + 1;
        ES->BuyEvo(n);
    }
    ASSERT_EQ(PP->CEvo, evo::kMajestic);
    const int32_t lmax = PP->LMax;
    Meet(guardian::kFifth, {0, 0, 0});
    // Raised only after Meet, because the card game opens at one life.
    PP->LPoints = 5;
    PP->Gens = 700;
    PP->StageGenMultiplier = 3;
    Play(0, Then({0}, 3));
    EXPECT_EQ(PA->Boss5Curse, 1);
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(32) + Log(10));
    EXPECT_EQ(PP->CEvo, 0);
    EXPECT_TRUE(std::all_of(PP->TreeEvo.begin(), PP->TreeEvo.end(), [](int32_t t) { return t == 0; }));
    EXPECT_EQ(PP->Gens, 0);
    EXPECT_EQ(PP->StageGenMultiplier, 1);
    EXPECT_EQ(PP->LPoints, 3);
    // The maximum keeps what the nodes had added, although the nodes themselves are gone.
    EXPECT_EQ(PP->LMax, lmax);
    EXPECT_EQ(PP->PlayerEvo, G().texts.DText[20]);

    const platform::Color kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};
    for (int n = 0; n < evo::kNodes; ++n) {
        SCOPED_TRACE(n);
        const platform::UiObject& b = *ES->EvoButtons[n];
        // Only the start and its two first branches are on show. The start has red text as the
        // current form, and the two branches are faded as not yet bought.
        EXPECT_EQ(b.activeSelf, n <= 2);
        EXPECT_TRUE(b.interactable);
        EXPECT_FLOAT_EQ(b.groupAlpha, n == 1 || n == 2 ? 0.33f : 1);
        EXPECT_EQ(b.spriteColor, kWhite);
        EXPECT_EQ(ES->EBText[n]->textColor, n == 0 ? kRed : kWhite);
        // The names lie in two tables: up to kEquipped they are in DText from 20 on, and the later
        // ones in EvoText, also indexed by node.
        EXPECT_EQ(ES->EBText[n]->text, n <= evo::kEquipped ? G().texts.DText[20 + n] : G().texts.EvoText[16 + n]);
    }
    // The tree is bought anew from its start; it opens over the card game.
    ASSERT_TRUE(h.Press("EvolutionButton"));
    PP->Gens = 101;
    ASSERT_TRUE(h.Press(*ES->EvoButtons[evo::kWeak]));
    EXPECT_EQ(PP->CEvo, evo::kWeak);
}

TEST_F(CardGameTest, SoulCurseTakesTheKnowledge) {
    Meet(guardian::kFifth, {0, 0, 0});
    for (int i = 0; i < skill::kCount; ++i) PS->Skill(i) = 3;
    for (auto& parts : Tech->MyTec) parts.fill(true);
    Tech->UpdatePlayerAbilities();
    PP->Exp = 900;
    PP->StageExpMultiplier = 2;
    // The first draw is the guardian's card, 1, and gives curse 2; the hero's own card has the
    // same index here but does not choose the curse.
    Play(1, Then({1}, 3));
    EXPECT_EQ(PA->Boss5Curse, 2);
    // Appraisal falls to 1 instead of being lost, unlike under psychosis, which leaves it as it
    // was.
    EXPECT_EQ(PS->Appraisal, 1);
    for (int i = 1; i < skill::kCount; ++i) EXPECT_EQ(PS->Skill(i), -1) << i;
    for (int i = 0; i < technique::kCount; ++i) {
        EXPECT_EQ(Tech->MyTec[i], (std::array<bool, 5>{})) << i;
        EXPECT_EQ(Tech->Abilities[i], 0) << i;
    }
    EXPECT_EQ(PP->Exp, 0);
    EXPECT_EQ(PP->StageExpMultiplier, 1);
}

TEST_F(CardGameTest, RealityCurseStrengthensEveryMonsterKind) {
    Meet(guardian::kFifth, {0, 0, 0});
    ASSERT_TRUE(h.Press("CardButton0"));
    h.Script().Int(2);  // the guardian's card
    // Per kind: the draw that sets the top factor, then the factor up to it.
    const int tops[] = {0, 1, 2, 4, 5, 9, 0, 3, 7, 1};
    // Each factor is the top its draw allows: 0 gives 10, 1 gives 6, 2 to 4 give 4, and 5, 7 and 9
    // give 2.
    const float ms[] = {10, 6, 4, 4, 2, 2, 10, 4, 2, 6};
    // Whole and fractional draws alternate kind by kind; queueing all tops first would break the
    // order in which they are asked for.
    for (int j = 0; j < 10; ++j) h.Script().Int(tops[j]).Real(ms[j]);
    h.Script().Int(0).Int(0).Int(0);
    h.Press("CardConfirm");
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PA->Boss5Curse, 3);
    for (int j = 0; j < 10; ++j) EXPECT_FLOAT_EQ(PP->Boss5MonstersMods[j], ms[j]) << j;
}

TEST_F(CardGameTest, ALossEndsTheRunOnlyOnNext) {
    enum { kSlave, kKing, kDeath };
    Meet(guardian::kFirst, {0, 0, 0, 0, 0});
    Deal({1, 1, 0}, {1, 1, 1}, kDeath);
    // The guardian's three cards become two, so its Death is spent as well, even in the round it
    // wins.
    Play(kKing, Then({}, 2));
    EXPECT_EQ(CG->CardGameResult, -1);
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(5) + Log(9));
    EXPECT_FALSE(PA->DPanel->activeSelf);
    // Read after the decisive round, so the rise by one below belongs to Next alone.
    const int32_t deaths = G().profile.DCount;
    h.Press("CardButton0");
    EXPECT_EQ(CG->MyChoice, kKing) << "a decided game takes no card";

    h.Press("CardConfirm");
    EXPECT_TRUE(PA->DPanel->activeSelf);
    EXPECT_EQ(G().profile.DCount, deaths + 1);
}

TEST_F(CardGameTest, TheHandHoldsEveryCardOnceWhateverTheDraws) {
    Meet(2, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::array<int32_t, 3> counts[] = {{6, 2, 1}, {12, 4, 1}, {-2, 1, 1}, {0, 0, 1}};
    for (const auto& bcc : counts) {
        for (int pattern = 0; pattern < 4; ++pattern) {
            SCOPED_TRACE(std::to_string(bcc[0]) + " coins, pattern " + std::to_string(pattern));
            CG->BCC = bcc;
            const int32_t total = CG->BossTotal();
            for (int i = 0; i < total; ++i) h.Script().Int(pattern == 3 ? (i * 7) % 3 : pattern);
            CG->NewBossHand();
            ASSERT_EQ(h.Script().Pending(), 0u) << h.Script().History();
            ASSERT_GE(CG->BossHand.size(), std::max<std::size_t>(9, static_cast<std::size_t>(total)));
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(std::count(CG->BossHand.begin(), CG->BossHand.begin() + total, k), std::max(bcc[k], 0));
        }
    }
    // Places past the total keep what was dealt there before, and the hand keeps its places.
    CG->BossHand.assign(17, 2);
    CG->BCC = {1, 1, 0};
    h.Script().Int(0);
    h.Script().Int(0);
    CG->NewBossHand();
    std::vector<int32_t> kept(17, 2);
    kept[0] = 0;
    kept[1] = 1;
    EXPECT_EQ(CG->BossHand, kept);

    // Past nine cards the face-down cards take a second row.
    CG->BCC = {12, 4, 1};
    CG->UpdateCardGame();
    for (int i = 0; i < 18; ++i) EXPECT_EQ(CG->BossCards[i]->activeSelf, i < 17) << i;
    EXPECT_GT(CG->BossCards[0]->rect.y, CG->BossCards[9]->rect.y);
    EXPECT_EQ(CG->BossCards[0]->rect.x, CG->BossCards[9]->rect.x);
}

TEST_F(CardGameTest, AWinDescendsOnNextAndTheGuardianStaysBeaten) {
    enum { kSlave, kKing, kDeath };
    PP->StageLevel = static_cast<float>(guardian::Floor(guardian::kFirst));
    Tut->FirstNewStageTutorial = true;
    Meet(guardian::kFirst, {0, 0, 0, 0, 0});
    // Filled so that its being cleared on Next can be seen.
    PA->Text1->text = "hero";
    Deal({3, 1, 1}, {3, 1, 1}, kKing);
    // Death beats the King, and the guardian is left with 3 + 0 + 1 cards, hence four draws.
    Play(kDeath, Then({}, 4));
    EXPECT_EQ(CG->CardGameResult, 1);
    EXPECT_EQ(Logged(), G().texts.EvoText[0] + Log(7) + Log(10));
    EXPECT_TRUE(CG->Panel->activeSelf) << "the round stays on show until Next";

    // Queued only now, since Play requires that the round itself leaves no draw over; the
    // descent's draws come before the shop's.
    h.Script().Int(1).Real(0.1f).Real(0.1f).Real(0.1f);  // the descent
    QueueShop();                                         // and the new floor's stock
    h.Press("CardConfirm");
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FALSE(CG->Panel->activeSelf);
    EXPECT_TRUE(G().profile.BossDied[0]);
    EXPECT_EQ(PA->BFight, fight::kOrdinary);
    EXPECT_FALSE(PA->FightButton->activeSelf);
    EXPECT_EQ(PA->Text1->text, "");
    EXPECT_EQ(CG->CardLogText->text, "");
    EXPECT_EQ(PP->StageLevel, guardian::Floor(guardian::kFirst) + 1);
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), G().texts.BossFraza[6]), lines.end());
}

// Counts from a file from elsewhere may be anything: the total stops where a hand does.
TEST_F(CardGameTest, CountsBeyondAnyGamesHoldAHandOfTheMostCards) {
    const struct {
        std::array<int32_t, 3> boss;
        int32_t total;
    } cases[] = {
        {{3, 2, 1}, 6},
        {{-5, 2, 0}, 2},
        {{INT32_MAX, INT32_MAX, 1}, CardGame::kMostCards},
    };
    for (const auto& c : cases) {
        CG->BCC = c.boss;
        EXPECT_EQ(CG->BossTotal(), c.total);
    }
}
