// The Hall of Fame: a player's runs appear across deaths and relaunches, the best by floor
// and the last, the deepest marked, in both languages, every line fitting its row.
#include <gtest/gtest.h>

#include <string>

#include "app/History.h"
#include "game/TextIds.h"
#include "platform/PointerInput.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "scenes/HallOfFamePanel.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using testing_support::ExpectFits;
using testing_support::Harness;
using testing_support::TempDir;
using testing_support::WorldBox;

template <class T>
T& Get(Harness& h) {
    for (const auto& c : h.Scene().Components())
        if (auto* t = dynamic_cast<T*>(c.get())) return *t;
    ADD_FAILURE() << "no such component";
    std::abort();
}

// One process on the folder: a run to `floor` that ends in death, back to the menu.
void PlayAndDie(const std::string& dir, float floor) {
    Harness h({.seed = 5, .dataDir = dir});
    h.Engine().prefs.SetString("Language", "en_US");
    h.LoadGameScene("Menu");
    ASSERT_TRUE(h.Press("PlayButton"));
    h.Frame(0.016f);
    Get<PlayerPoints>(h).StageLevel = floor - 1;
    h.Frame(0.016f);
    Get<PlayerActions>(h).YouDied();
    h.Frame(0.016f);
    ASSERT_TRUE(h.Press("DeathButton"));
    h.Frame(0.016f);
}

TEST(HallOfFame, RunsAppearAcrossDeathsAndRelaunches) {
    TempDir dir;
    PlayAndDie(dir.Path(), 3);
    PlayAndDie(dir.Path(), 12);
    PlayAndDie(dir.Path(), 5);

    Harness h({.dataDir = dir.Path()});
    h.Engine().prefs.SetString("Language", "en_US");
    h.LoadGameScene("Menu");
    platform::UiObject& panel = h.Object("HallOfFamePanel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("HallOfFameButton"));
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const auto& ui = h.GameContext().texts.UiText;
    auto starts = [&](const std::string& name, const std::string& floor) {
        return h.Object(name).text.rfind(floor, 0) == 0;
    };
    EXPECT_TRUE(starts("BestRun0", "<color=#FFD24A>" + ui[text::kRunFloor] + "12 " + ui[text::kDeepest]));
    EXPECT_TRUE(starts("BestRun1", ui[text::kRunFloor] + "5 "));
    EXPECT_TRUE(starts("BestRun2", ui[text::kRunFloor] + "3 "));
    EXPECT_EQ(h.Object("BestRun3").text, "");
    EXPECT_TRUE(starts("LastRun0", ui[text::kRunFloor] + "5 "));
    EXPECT_TRUE(starts("LastRun1", "<color=#FFD24A>"));
    EXPECT_TRUE(starts("LastRun2", ui[text::kRunFloor] + "3 "));
    EXPECT_NE(h.Object("BestRun0").text.find("Drevan"), std::string::npos);

    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

TEST(HallOfFame, ARowOpensItsRunToldInTheLanguageOfTheMoment) {
    TempDir dir;
    PlayAndDie(dir.Path(), 4);
    Harness h({.dataDir = dir.Path()});
    h.Engine().prefs.SetString("Language", "ru_RU");
    h.LoadGameScene("Menu");
    ASSERT_TRUE(h.Press("HallOfFameButton"));
    const auto& ui = h.GameContext().texts.UiText;
    // Written in English, read in Russian.
    EXPECT_NE(h.Object("LastRun0").text.find(ui[text::kSlainByDungeon]), std::string::npos);
    platform::UiObject& record = h.Object("HallOfFameRecord");
    EXPECT_FALSE(record.activeSelf);
    // The best runs first, the last runs a page on.
    EXPECT_TRUE(h.Object("BestRun0").ActiveInHierarchy());
    EXPECT_FALSE(h.Press("LastRun0"));
    ASSERT_TRUE(h.Press("HallOfFameNext"));
    EXPECT_FALSE(h.Object("BestRun0").ActiveInHierarchy());
    EXPECT_FALSE(h.Press("LastRun1"));  // no run there
    ASSERT_TRUE(h.Press("LastRun0"));
    EXPECT_TRUE(record.ActiveInHierarchy());
    const std::string told = h.Object("HallOfFameRecordText").text;
    EXPECT_EQ(told.rfind(ui[text::kFloorReached] + "4\n" + ui[text::kSlainBy] + ui[text::kSlainByDungeon] + "\n", 0),
              0u)
        << told;
    ExpectFits(h.Object("HallOfFameRecordText"), told);
    // Escape closes the record first, then the Hall of Fame.
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(record.activeSelf);
    EXPECT_TRUE(h.Object("HallOfFamePanel").activeSelf);
}

// Five rows a page: the best runs, then the last; a list's second page only when it has a
// sixth run, and the arrows only where there is a page to go to.
TEST(HallOfFame, TheListsArePagedFiveRowsAtATime) {
    TempDir dir;
    for (float floor : {2, 3, 4, 5, 6, 7}) PlayAndDie(dir.Path(), floor);
    Harness h({.dataDir = dir.Path()});
    h.Engine().prefs.SetString("Language", "en_US");
    h.LoadGameScene("Menu");
    ASSERT_TRUE(h.Press("HallOfFameButton"));
    auto shown = [&h](const std::string& list, int first, int last) {
        for (int i = 0; i < 10; ++i) {
            const bool on = h.Object(list + std::to_string(i)).ActiveInHierarchy();
            if (on != (i >= first && i <= last)) return false;
        }
        return true;
    };
    EXPECT_TRUE(shown("BestRun", 0, 4));
    EXPECT_FALSE(h.Object("HallOfFamePrevious").activeSelf);
    ASSERT_TRUE(h.Press("HallOfFameNext"));
    EXPECT_TRUE(shown("BestRun", 5, 9));
    EXPECT_NE(h.Object("BestRun5").text, "");
    ASSERT_TRUE(h.Press("HallOfFameNext"));
    EXPECT_TRUE(shown("LastRun", 0, 4));
    EXPECT_TRUE(shown("BestRun", -1, -1));
    ASSERT_TRUE(h.Press("HallOfFameNext"));
    EXPECT_TRUE(shown("LastRun", 5, 9));
    EXPECT_FALSE(h.Object("HallOfFameNext").activeSelf);
    ASSERT_TRUE(h.Press("HallOfFamePrevious"));
    EXPECT_TRUE(shown("LastRun", 0, 4));
    // Opened again, it starts from the best runs.
    ASSERT_TRUE(h.Press("HallOfFameClose"));
    ASSERT_TRUE(h.Press("HallOfFameButton"));
    EXPECT_TRUE(shown("BestRun", 0, 4));
}

TEST(HallOfFame, TheLongestLinesFitInBothLanguages) {
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        Harness h;
        h.Engine().prefs.SetString("Language", language);
        h.LoadGameScene("Menu");
        const auto& texts = h.GameContext().texts;
        // The longest cause of every kind: a monster, a guardian, the card game, the dungeon.
        std::string cause = texts.UiText[text::kSlainByCardGame];
        for (const std::string& c : texts.BossInfo) cause = c.size() > cause.size() ? c : cause;
        RunRecord run;
        run.when = "2026-12-24T04:06:11";
        run.name = std::string(32, 'W');
        run.floor = 100;
        run.cause = cause + " " + std::string(8, 'W');
        ASSERT_TRUE(h.Press("HallOfFameButton"));
        ASSERT_EQ(h.Object("LastRunsTitle").text, texts.UiText[text::kNoRunsYet]);
        EXPECT_TRUE(h.Object("LastRunsTitle").ActiveInHierarchy());  // with no run, the page saying so
        // Upright, and on a window's side with larger text.
        auto check = [&] {
            const auto box = WorldBox(h.Object("HallOfFamePanel"));
            for (const char* name : {"HallOfFameTitle", "BestRunsTitle", "LastRunsTitle"})
                ExpectFits(h.Object(name), h.Object(name).text);
            ExpectFits(h.Object("LastRunsTitle"), texts.UiText[text::kLastRuns]);
            for (const std::string prefix : {"BestRun", "LastRun"}) {
                for (int i = 0; i < 10; ++i) {
                    const platform::UiObject& line = h.Object(prefix + std::to_string(i));
                    ExpectFits(line, HallOfFameLine(h.GameContext(), run, true));
                    EXPECT_GE(WorldBox(line).bottom, box.bottom) << line.name;
                }
            }
        };
        check();
        testing_support::ForEachWindow(h.Scene(), check);
    }
}

}  // namespace
