// The death panel's summary: the floor, what killed the hero and the evil points earned,
// taken from the last frame the hero lived.
#include <string>

#include "game/TextIds.h"
#include "run/Codes.h"
#include "run/DungeonFixture.h"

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
