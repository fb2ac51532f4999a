// The death panel's summary: the floor, what killed the hero, the run's figures and the evil
// points earned, taken from the last frame the hero lived; the same run goes into the Hall of
// Fame, its cause as a code that reads in the language of the moment.
#include <string>
#include <utility>

#include "app/DeathCause.h"
#include "app/DeathSummary.h"
#include "app/History.h"
#include "game/Codes.h"
#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/DataFolder.h"
#include "run/DungeonFixture.h"
#include "shell/LManager.h"
#include "support/Layout.h"

class DeathSummaryTest : public DungeonFixture {
protected:
    // The hero dies in a press after a frame of life; the next frame tells the summary.
    void Die() {
        h.Frame(0.016f);
        PA->YouDied();
        h.Frame(0.016f);
    }
    std::string Summary() { return h.Object("DeathSummaryText").text; }
    // The floor first, the cause second, the evil points last.
    std::string Expected(const std::string& floor, const std::string& cause, const std::string& evil) {
        const auto& ui = G().texts.UiText;
        return ui[text::kFloorReached] + floor + "\n" + ui[text::kSlainBy] + cause + "\n" + ui[text::kEvilEarned] +
               evil;
    }
    std::string Told() {
        const std::string s = Summary();
        const auto first = s.find('\n'), second = s.find('\n', first + 1), last = s.rfind('\n');
        return s.substr(0, second + 1) + s.substr(last + 1);
    }
    // Two skeletons met: the first fight won, the second lost.
    void WinThenLose() {
        MeetSkeleton(100);
        QueueWonPress();
        QueueEmptyVictory();
        ASSERT_TRUE(h.Press(*PA->FightButton));
        MeetSkeleton(100);
        QueueLostPress();
        QueueBeating();
        ASSERT_TRUE(h.Press(*PA->FightButton));
    }
};

TEST_F(DeathSummaryTest, NamesTheMonsterOfTheFightLost) {
    MeetSkeleton(100);
    const std::string monster = PA->CurrentMonsterName;
    ASSERT_FALSE(monster.empty());
    Die();
    EXPECT_EQ(Told(), Expected("1", monster, "0"));
}

TEST_F(DeathSummaryTest, NamesTheGuardianOfTheFightLost) {
    PP->StageLevel = guardian::Floor(2);
    PA->AGoDown();
    ASSERT_EQ(PA->BFight, fight::Guardian(2));
    Die();
    EXPECT_EQ(Told(), Expected("19", G().texts.BossInfo[2], "0"));
}

TEST_F(DeathSummaryTest, NamesTheCardGameWhileItIsPlayed) {
    PP->StageLevel = 4;
    h.Object("CardGamePanel").activeSelf = true;
    Die();
    EXPECT_EQ(Told(), Expected("5", G().texts.UiText[text::kSlainByCardGame], "0"));
}

TEST_F(DeathSummaryTest, OutsideAFightTheDungeonKills) {
    Die();
    EXPECT_EQ(Told(), Expected("1", G().texts.UiText[text::kSlainByDungeon], "0"));
}

TEST_F(DeathSummaryTest, CountsEvilGainedButNotSpent) {
    float& zlo = G().profile.Zlo;
    h.Frame(0.016f);
    zlo += 120;
    h.Frame(0.016f);
    zlo -= 50;  // the shop
    h.Frame(0.016f);
    zlo += 30;  // in the fatal press itself
    PA->YouDied();
    h.Frame(0.016f);
    EXPECT_EQ(Told(), Expected("1", G().texts.UiText[text::kSlainByDungeon], "150"));
}

TEST_F(DeathSummaryTest, TheEndedRunGoesIntoTheHistoryOnce) {
    G().profile.Pname = "Ann \"the\" Bold";
    PP->PlayerPower = 100;
    ASSERT_NO_FATAL_FAILURE(WinThenLose());
    const std::string monster = PA->CurrentMonsterName;
    PA->TimerEnd();
    PS->Skill(9) = 4;
    PP->PlayerEvo = "Mighty";
    PP->StageLevel = 6;
    G().profile.Zlo += 40;
    Die();
    h.Frame(0.016f);

    const auto runs = history::Load(h.Engine().files, G().profile.DCount);
    ASSERT_EQ(runs.size(), 1u);
    const RunRecord& run = runs[0];
    EXPECT_EQ(run.name, "Ann \"the\" Bold");
    EXPECT_EQ(run.floor, 7);
    EXPECT_EQ(run.rounds, 1);
    EXPECT_EQ(run.fightsWon, 1);
    EXPECT_EQ(run.fightsLost, 1);
    EXPECT_EQ(run.cause, G().texts.UiText[text::kSlainByDungeon]);
    EXPECT_EQ(run.causeCode, cause::kDungeon);
    EXPECT_EQ(run.evolution, "Mighty");
    EXPECT_EQ(run.skills[9], 4);
    EXPECT_EQ(run.evil, 40);
    EXPECT_EQ(run.death, G().profile.DCount);
    EXPECT_EQ(run.when.size(), 19u);
}

// A run saved, closed and continued in a fresh scene tells the figures of the whole run,
// and the next run counts from nothing.
TEST_F(DeathSummaryTest, AContinuedRunTellsTheWholeRun) {
    PP->PlayerPower = 100;
    ASSERT_NO_FATAL_FAILURE(WinThenLose());
    PA->TimerEnd();
    h.Frame(0.016f);
    G().profile.Zlo += 40;
    h.Frame(0.016f);
    SS->SaveGame();
    h.Engine().files.Flush();

    h.LoadGameScene("Game");
    FindComponents();
    ASSERT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    PP->PlayerPower = 100;
    MeetSkeleton(100);
    QueueWonPress();
    QueueEmptyVictory();
    ASSERT_TRUE(h.Press(*PA->FightButton));
    PA->TimerEnd();
    G().profile.Zlo += 2;
    Die();

    const auto runs = history::Load(h.Engine().files, G().profile.DCount);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].rounds, 2);
    EXPECT_EQ(runs[0].fightsWon, 2);
    EXPECT_EQ(runs[0].fightsLost, 1);
    EXPECT_EQ(runs[0].evil, 42);
    const auto& ui = G().texts.UiText;
    for (const std::string& part : {ui[text::kRunRounds] + "2\n", ui[text::kRunFightsWon] + "2\n",
                                    ui[text::kRunFightsLost] + "1\n", ui[text::kEvilEarned] + "42"})
        EXPECT_NE(Summary().find(part), std::string::npos) << part << " in " << Summary();
    h.Engine().files.Flush();
    EXPECT_FALSE(h.Engine().files.Exists(SaveSerial::kTallyFileName)) << "the ended run's figures go with it";

    // Even left behind, an old tally is no part of the next run's.
    h.Engine().files.Write(SaveSerial::kTallyFileName,
                           "Death 0\nFloor 0\nRounds 9\nFightsWon 9\nFightsLost 9\nEvil 9\n");
    StartRun();
    const auto fresh = h.Engine().files.Read(SaveSerial::kTallyFileName);
    EXPECT_EQ(fresh ? fresh->find("Rounds 9") : std::string::npos, std::string::npos)
        << (fresh ? *fresh : fresh.error());
    EXPECT_EQ(PA->Rounds, 0);
    EXPECT_EQ(PA->FightsWon, 0);
    EXPECT_EQ(PA->FightsLost, 0);
    EXPECT_EQ(PA->EvilEarned, 0);
}

TEST_F(DeathSummaryTest, TheRunIsOnDiskBeforeTheProfileCountsIt) {
    // The moment the profile's write starts, the death's line is there already: a kill at
    // any instant leaves the history in step or one death ahead, which its reader settles.
    const std::string historyPath = h.DataDir() + "/" + history::kFileName;
    const int32_t death = G().profile.DCount + 1;
    bool profileWritten = false;
    bool lineWasThere = false;
    h.Frame(0.016f);
    h.Engine().files.Flush();
    h.Engine().data.fault = [&](platform::FileStep step, const std::string& file) {
        if (step == platform::FileStep::kOpen && file.find(APlayer::kFileName) != std::string::npos &&
            !profileWritten) {
            profileWritten = true;
            auto bytes = platform::ReadWholeFile(historyPath);
            lineWasThere = bytes && bytes->find("\"death\":" + std::to_string(death) + "}") != std::string::npos;
        }
        return 0;
    };
    PA->YouDied();
    h.Engine().files.Flush();
    h.Engine().data.fault = nullptr;
    EXPECT_TRUE(profileWritten);
    EXPECT_TRUE(lineWasThere);
}

TEST_F(DeathSummaryTest, ATrapASpringOrAMealThatTookTheLastLifeIsNamed) {
    const auto& t = G().texts;
    const struct {
        std::string line;
        int cause;
    } cases[] = {
        {t.PAText[text::kTrapOneLife], text::kChestTrap},
        {t.PAText[text::kTrapTwoLives], text::kChestTrap},
        {t.PAText[text::kPoisonedSpring], text::kPoisonedSpringCause},
        {t.EatText[text::kPoisonedOneLife], text::kPoisonedFood},
        {t.EatText[text::kPoisonedLives] + "2</color>", text::kPoisonedFood},
        {"Something else.", text::kSlainByDungeon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        h.Object("DPanel").activeSelf = false;
        h.Frame(0.016f);
        PA->UpdatePlayerLog(c.line);
        PA->YouDied();
        h.Frame(0.016f);
        EXPECT_EQ(Told(), Expected("1", t.UiText[c.cause], "0"));
    }
}

TEST_F(DeathSummaryTest, TheSummaryTellsTheRunsFiguresEvolutionAndSkills) {
    PS->Skill(0) = 2;
    PS->Skill(9) = 4;
    PP->PlayerEvo = "Mighty Skeleton";
    Die();
    const auto& t = G().texts;
    const std::string s = Summary();
    for (const std::string& part :
         {t.UiText[text::kRunRounds] + "0\n", t.UiText[text::kRunFightsWon] + "0\n",
          t.UiText[text::kRunFightsLost] + "0\n", t.UiText[text::kRunEvolution] + "Mighty Skeleton\n",
          t.UiText[text::kRunSkills] + t.DText[10] + " 2, " + t.DText[19] + " 4\n"})
        EXPECT_NE(s.find(part), std::string::npos) << part << " in " << s;
}

TEST_F(DeathSummaryTest, TheLongestSummaryFitsThePanelInBothLanguages) {
    LManager texts(G());
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        texts.CLanguage = language;
        texts.LLText();
        const auto& t = G().texts;
        RunRecord run;
        run.floor = 100;
        run.rounds = run.fightsWon = run.fightsLost = 9999;
        run.evil = 9999999;
        run.causeCode = cause::Monster(9, 39);
        for (int n = 16; n < 16 + 23; ++n)
            run.evolution = t.EvoText[n].size() > run.evolution.size() ? t.EvoText[n] : run.evolution;
        run.skills.fill(5);
        const std::string told = DescribeRun(t, run);
        testing_support::ExpectFits(h.Object("DeathSummaryText"), told);
        // On a window's side the text is larger.
        testing_support::ForEachWindow(h.Scene(),
                                       [&] { testing_support::ExpectFits(h.Object("DeathSummaryText"), told); });
    }
}

TEST_F(DeathSummaryTest, CausesAreCodesReadInTheLanguageOfTheMomentAndOldLinesKeepTheirWords) {
    LManager texts(G());
    const auto& t = G().texts;
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        texts.CLanguage = language;
        texts.LLText();
        const struct {
            std::string code;
            std::string shown;
        } cases[] = {
            {cause::Monster(0, -1), t.OtherText[text::kMonsterNames[0]]},
            {cause::Monster(9, 36), t.OtherText[text::kMonsterNames[9]] + t.PAText[36]},
            {cause::Guardian(3), t.BossInfo[4]},
            {"chest-trap", t.UiText[text::kChestTrap]},
            {cause::kDungeon, t.UiText[text::kSlainByDungeon]},
            {"monster:10", ""},
            {"monster:1:40", ""},
            {"guardian:0", ""},
            {"guardian:2x", ""},
            {"", ""},
        };
        for (const auto& c : cases) EXPECT_EQ(cause::Text(t, c.code), c.shown) << c.code;

        // Old lines: their words, in either language, are read back as the code they mean.
        EXPECT_EQ(cause::FromWords("the dungeon"), cause::kDungeon);
        EXPECT_EQ(cause::FromWords(LManager::Text("ru_RU", "BossInfo", 2)), cause::Guardian(2));
        EXPECT_EQ(cause::FromWords(LManager::Text("en_US", "OtherText", text::kMonsterNames[4]) +
                                   LManager::Text("en_US", "PAText", 37)),
                  cause::Monster(4, 37));
        RunRecord old;
        old.cause = "the dungeon";
        EXPECT_NE(DescribeRun(t, old).find(t.UiText[text::kSlainBy] + t.UiText[text::kSlainByDungeon] + "\n"),
                  std::string::npos);
        old.cause = "something long gone";
        EXPECT_NE(DescribeRun(t, old).find(t.UiText[text::kSlainBy] + "something long gone\n"), std::string::npos);
        old.causeCode = cause::kCardGame;
        EXPECT_NE(DescribeRun(t, old).find(t.UiText[text::kSlainBy] + t.UiText[text::kSlainByCardGame] + "\n"),
                  std::string::npos);

        // The evolution, kept as words, is named in the language of the moment too.
        const std::pair<std::string, std::string> evolutions[] = {
            {LManager::Text("en_US", "DText", text::kFormName[0]), t.DText[text::kFormName[0]]},
            {LManager::Text("ru_RU", "EvoText", text::kEvoName[4]), t.EvoText[text::kEvoName[4]]},
            {"Something long gone", "Something long gone"},
        };
        for (const auto& [kept, shown] : evolutions) {
            old.evolution = kept;
            EXPECT_NE(DescribeRun(t, old).find(t.UiText[text::kRunEvolution] + shown + "\n"), std::string::npos)
                << kept;
        }
    }
}
