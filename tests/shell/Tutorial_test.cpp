// The guide: its chapters' pages by the counter, paging with the panel's button, the
// chapters started once a run at their moments, and none for experienced players.
#include <string>

#include "game/Codes.h"
#include "persistence/APlayer.h"
#include "run/RunFixture.h"
#include "shell/Tutorial.h"

namespace {

// Each chapter: the counter value that starts it, its first page and how many pages it has.
struct Chapter {
    int32_t start;
    int page;
    int pages;
};
const Chapter kChapters[] = {{tutorial::kStart, 0, 8},     {tutorial::kFight, 8, 2},      {tutorial::kLose, 10, 2},
                             {tutorial::kLastLife, 12, 4}, {tutorial::kDied, 16, 3},      {tutorial::kItemDrop, 19, 2},
                             {tutorial::kNewStage, 21, 7}, {tutorial::kLevelBoss, 28, 4}, {tutorial::kCardGame, 32, 3}};

}  // namespace

class Guide : public RunFixture {
protected:
    bool Shown() { return h.Object("TutorialPanel").ActiveInHierarchy(); }
    const std::string& Page() { return h.Object("TutorialText").text; }
    const std::string& PageText(int page) { return G().texts.TutorialText[page]; }
};

TEST_F(Guide, ANewRunOpensOnTheFirstPageAndTheButtonReadsOnToTheEnd) {
    G().profile.DCount = 5;
    StartRun();
    for (int page = 0; page < 8; ++page) {
        ASSERT_TRUE(Shown()) << page;
        EXPECT_EQ(Page(), PageText(page));
        EXPECT_EQ(G().profile.Tutorial, page + 1);
        ASSERT_TRUE(h.Press("TutorialNext"));
    }
    EXPECT_FALSE(Shown());
    EXPECT_EQ(G().profile.Tutorial, 9);
}

TEST_F(Guide, EveryChapterShowsItsPagesInTurnAndCloses) {
    StartRun();
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.start);
        G().profile.Tutorial = c.start;
        Tut->ShowTutorial();
        for (int i = 0; i < c.pages; ++i) {
            ASSERT_TRUE(Shown()) << "page " << c.page + i;
            EXPECT_EQ(Page(), PageText(c.page + i));
            if (i + 1 < c.pages) h.Press("TutorialNext");
        }
        ASSERT_TRUE(h.Press("TutorialNext"));
        EXPECT_EQ(G().engine.log.Lines().back(), "Show Turorial " + std::to_string(c.start + c.pages));
        EXPECT_FALSE(Shown());
        EXPECT_EQ(G().profile.Tutorial, c.start + c.pages + 1);
    }
}

TEST_F(Guide, ACounterBetweenChaptersKeepsThePageItHad) {
    StartRun();
    G().profile.Tutorial = 9;
    Tut->ShowTutorial();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Page(), PageText(0));
    EXPECT_EQ(G().profile.Tutorial, 10);
}

TEST_F(Guide, LostLivesStartTheirChaptersOnceARun) {
    StartRun();
    for (int i = 0; i < 8; ++i) h.Press("TutorialNext");
    PP->LPoints = 2;
    PP->MyLifes();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Page(), PageText(10));
    h.Press("TutorialNext");
    h.Press("TutorialNext");
    EXPECT_FALSE(Shown());
    PP->MyLifes();
    EXPECT_FALSE(Shown()) << "read once, the chapter stays closed";
    EXPECT_EQ(G().profile.Tutorial, tutorial::kLose + 3);
}

TEST_F(Guide, TwoLivesLostAtOnceEndOnTheLastLifeChapter) {
    StartRun();
    PP->LPoints = 1;
    PP->MyLifes();
    EXPECT_TRUE(Tut->FirstLoseTutorial);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Page(), PageText(12));
    EXPECT_EQ(G().profile.Tutorial, tutorial::kLastLife + 1);
}

TEST_F(Guide, TheCounterGoesIntoTheProfileFile) {
    StartRun();
    h.Press("TutorialNext");
    h.Press("TutorialNext");
    G().profile.LastVersion = APlayer::kVersion;  // read back without a new layout
    SS->SaveGame();
    G().profile.Tutorial = 0;
    APlayer(G()).YourData();
    EXPECT_EQ(G().profile.Tutorial, 3);
}

TEST_F(Guide, ExperiencedPlayersNeverSeeIt) {
    G().profile.DCount = 6;
    G().profile.Tutorial = 33;
    StartRun();
    EXPECT_FALSE(Shown());
    PP->LPoints = 1;
    PP->MyLifes();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(G().profile.Tutorial, 33);
    EXPECT_FALSE(G().engine.log.Contains("Show Turorial"));
}

// Turned off, no page of the guide shows; the chapters still start and count as before, so
// the run is the same run.
TEST_F(Guide, TurnedOffNoPageShowsAndTheChaptersStillCount) {
    EXPECT_FALSE(Tutorial::Hidden(G().engine.prefs)) << "the guide is on unless the player turns it off";
    Tutorial::SetHidden(G().engine.prefs, true);
    StartRun();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(G().profile.Tutorial, tutorial::kStart + 1);
    PP->LPoints = 2;
    PP->MyLifes();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Tut->FirstLoseTutorial);
    EXPECT_EQ(G().profile.Tutorial, tutorial::kLose + 1);
    h.Advance(2);
    EXPECT_LT(PA->TimeLeft, 30) << "the round runs";
}
