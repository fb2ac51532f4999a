// The death panel's summary: the floor, what killed the hero and the evil points earned,
// taken from the last frame the hero lived; the same run goes into the Hall of Fame.
#include <string>

#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/DataFolder.h"
#include "run/Codes.h"
#include "run/DungeonFixture.h"
#include "shell/History.h"

class DeathSummaryTest : public DungeonFixture {
protected:
    // The hero dies in a press after a frame of life; the next frame tells the summary.
    void Die() {
        h.Frame(0.016f);
        PA->YouDied();
        h.Frame(0.016f);
    }
    std::string Summary() { return h.Object("DeathSummaryText").text; }
    std::string Expected(const std::string& floor, const std::string& cause, const std::string& evil) {
        const auto& ui = G().texts.UiText;
        return ui[text::kFloorReached] + floor + "\n" + ui[text::kSlainBy] + cause + "\n" + ui[text::kEvilEarned] +
               evil;
    }
};

TEST_F(DeathSummaryTest, NamesTheMonsterOfTheFightLost) {
    MeetSkeleton(100);
    const std::string monster = PA->CurrentMonsterName;
    ASSERT_FALSE(monster.empty());
    Die();
    EXPECT_EQ(Summary(), Expected("1", monster, "0"));
}

TEST_F(DeathSummaryTest, NamesTheGuardianOfTheFightLost) {
    PP->StageLevel = guardian::Floor(2);
    PA->AGoDown();
    ASSERT_EQ(PA->BFight, fight::Guardian(2));
    Die();
    EXPECT_EQ(Summary(), Expected("19", G().texts.BossInfo[2], "0"));
}

TEST_F(DeathSummaryTest, NamesTheCardGameWhileItIsPlayed) {
    PP->StageLevel = 4;
    h.Object("CardGamePanel").activeSelf = true;
    Die();
    EXPECT_EQ(Summary(), Expected("5", G().texts.UiText[text::kSlainByCardGame], "0"));
}

TEST_F(DeathSummaryTest, OutsideAFightTheDungeonKills) {
    Die();
    EXPECT_EQ(Summary(), Expected("1", G().texts.UiText[text::kSlainByDungeon], "0"));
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
    EXPECT_EQ(Summary(), Expected("1", G().texts.UiText[text::kSlainByDungeon], "150"));
}

TEST_F(DeathSummaryTest, TheEndedRunGoesIntoTheHistoryOnce) {
    G().profile.Pname = "Ann \"the\" Bold";
    PP->PlayerPower = 100;
    MeetSkeleton(100);
    QueueWonPress();
    QueueEmptyVictory();
    ASSERT_TRUE(h.Press(*PA->FightButton));
    MeetSkeleton(100);
    QueueLostPress();
    QueueBeating();
    ASSERT_TRUE(h.Press(*PA->FightButton));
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
    EXPECT_EQ(run.evolution, "Mighty");
    EXPECT_EQ(run.skills[9], 4);
    EXPECT_EQ(run.evil, 40);
    EXPECT_EQ(run.death, G().profile.DCount);
    EXPECT_EQ(run.when.size(), 19u);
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
