// A new run: the hero's power and starting items, the first-run bonus and the tutorial,
// as the profile has them.
#include <gtest/gtest.h>

#include "game/Codes.h"
#include "run/RunFixture.h"

namespace {

// Each row describes a profile before a run and what the run's start must make of it. The test
// writes the row into the profile, calls StartRun, and then reads the hero, the items, the shown
// money and the tutorial flags. The profile has to be filled first, since StartRun is what reads
// and changes it.
struct NewRunCase {
    const char* what;
    int32_t newPlayer;
    int32_t deaths;
    float zloAfter;
    const char* zloShown;
    bool tutorialsDone;
};

class NewRunTest : public RunFixture, public ::testing::WithParamInterface<NewRunCase> {};

}  // namespace

TEST_P(NewRunTest, FollowsTheProfile) {
    const NewRunCase& c = GetParam();
    ProfileState& p = G().profile;
    p.NewPlayer = c.newPlayer;
    p.DCount = c.deaths;
    p.Zlo = 2.5f;
    // A leftover page number from earlier play. Where tutorials are shown, the start must replace
    // it with the tutorial's own first page.
    p.Tutorial = 33;
    StartRun();
    EXPECT_EQ(PP->PlayerPower, 60);
    EXPECT_EQ(SS->RRR, 2);
    EXPECT_EQ(Inv->ItemCount, 3) << "a book and two foods";
    EXPECT_EQ(PP->StageLevel, 0);
    EXPECT_EQ(p.NewPlayer, 1);
    // Exact comparison works here because 2.5 and 5002.5 both have exact float values.
    EXPECT_EQ(p.Zlo, c.zloAfter);
    EXPECT_EQ(PP->ZloText->text, c.zloShown) << "halves to even";
    EXPECT_EQ(PA->CFloor->text, "Floor: 1");
    for (bool flag : {Tut->FirstStartTutorial, Tut->FirstFightTutorial, Tut->FirstLoseTutorial,
                      Tut->FirstLastLifeTutorial, Tut->FirstDiedTutorial, Tut->FirstItemDropTutorial,
                      Tut->FirstNewStageTutorial, Tut->FirstLevelBossTutorial, Tut->FirstCardGameTutorial})
        EXPECT_EQ(flag, c.tutorialsDone);
    if (!c.tutorialsDone) {
        EXPECT_EQ(p.Tutorial, tutorial::kStart + 1) << "the tutorial shows its first page";
    }
}

// A new player gets 5000 on top of the 2.5 held. Five deaths still leave the tutorials on and six
// turn them off, so the two rows stand on either side of the limit. Row names become test names
// and therefore hold no spaces.
INSTANTIATE_TEST_SUITE_P(NewGame, NewRunTest,
                         ::testing::Values(NewRunCase{"FirstRunOfANewPlayer", 0, 0, 5002.5f, "5002", false},
                                           NewRunCase{"FiveDeaths", 1, 5, 2.5f, "2", false},
                                           NewRunCase{"SixDeaths", 1, 6, 2.5f, "2", true}),
                         [](const auto& info) { return std::string(info.param.what); });
