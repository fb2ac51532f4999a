// The developer shortcuts: built into the game screen only with --dev, and what each one
// does to the run, the profile and the files.
#include "shell/Cheats.h"

#include <filesystem>
#include <string>

#include "game/Codes.h"
#include "persistence/APlayer.h"
#include "platform/PointerInput.h"
#include "run/DungeonFixture.h"
#include "support/Layout.h"

namespace {

using testing_support::Harness;
using testing_support::TextWidth;

class DevShortcuts : public DungeonFixture {
protected:
    void SetUp() override {
        G().dev = true;
        DungeonFixture::SetUp();
        cheats = &Get<Cheats>();
    }

    // A round under way, its walking steps spent, so that only the jump's timer counts.
    void RoundUnderWay() { SetRound(way::kGoAhead, 30, 0, 0); }

    Cheats* cheats = nullptr;
};

TEST(DevPanel, AbsentWithoutTheOption) {
    Harness h;
    h.LoadGameScene("Menu");
    h.LoadGameScene("Game");
    for (const char* name : {"DevButton", "DevPanel", "DevClose", "DGE", "GoTo10", "ClearProgress"})
        EXPECT_EQ(h.Find(name), nullptr) << name;
    for (const auto& c : h.Scene().Components()) EXPECT_EQ(dynamic_cast<Cheats*>(c.get()), nullptr);
}

TEST_F(DevShortcuts, PanelOpensFromItsButtonAndClosesWithEscape) {
    platform::UiObject& panel = h.Object("DevPanel");
    EXPECT_TRUE(h.Object("DevButton").ActiveInHierarchy());
    EXPECT_FALSE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("DevButton"));
    EXPECT_TRUE(panel.ActiveInHierarchy());
    // Escape leaves a panel under the guide's page open; the opening page is put away.
    h.Object("TutorialPanel").activeSelf = false;
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

TEST_F(DevShortcuts, ButtonsAndCaptionsFitTheirPlaces) {
    using testing_support::Overlap;
    using testing_support::WorldBox;
    const testing_support::Box button = WorldBox(h.Object("DevButton"));
    for (const char* other : {"Hero", "TopBar", "TimerBar", "EvilRew"})
        EXPECT_FALSE(Overlap(button, WorldBox(h.Object(other)))) << other;
    const char* shortcuts[] = {"DGE", "GoTo10", "GoTo20", "GoTo30", "GoTo40", "GoTo50", "ClearProgress"};
    for (const char* name : shortcuts) {
        SCOPED_TRACE(name);
        const platform::UiObject& caption = *h.Object(name).children()[0];
        EXPECT_EQ(caption.text, name);
        EXPECT_LE(TextWidth(caption.text, caption.fontSize), caption.rect.w);
        EXPECT_FALSE(Overlap(WorldBox(h.Object(name)), WorldBox(h.Object("DevClose"))));
        const testing_support::Box b = WorldBox(h.Object(name));
        const testing_support::Box panel = WorldBox(h.Object("DevPanel"));
        EXPECT_TRUE(b.left >= panel.left && b.right <= panel.right && b.bottom >= panel.bottom && b.top <= panel.top);
    }
}

TEST_F(DevShortcuts, DgeFillsGensAndKnowledgeAndCountsTenDeaths) {
    ASSERT_TRUE(h.Press("DevButton"));
    ASSERT_TRUE(h.Press("DGE"));
    EXPECT_FLOAT_EQ(PP->Gens, 1000000);
    EXPECT_FLOAT_EQ(PP->Exp, 1000000);
    EXPECT_EQ(G().profile.DCount, 10);
    PP->MyLifes();
    EXPECT_EQ(G().profile.Pdata.DCount, 10) << "saved with the next save";
    EXPECT_EQ(PP->GenText->text, "1000000");
}

struct Jump {
    const char* shortcut;
    int guardian;
    const char* floorShown;  // right after the jump
    float seconds;           // of timer to the round's end
};

class DevJumps : public DevShortcuts, public testing::WithParamInterface<Jump> {};

TEST_P(DevJumps, RoundEndsBeforeTheGuardiansFloor) {
    const Jump& c = GetParam();
    RoundUnderWay();
    ASSERT_TRUE(h.Press("DevButton"));
    ASSERT_TRUE(h.Press(c.shortcut));
    EXPECT_FLOAT_EQ(PP->StageLevel, static_cast<float>(guardian::Floor(c.guardian)));
    EXPECT_EQ(PA->TheWay, way::kGoDown);
    EXPECT_FLOAT_EQ(PA->TimeLeft, c.seconds);
    EXPECT_EQ(PA->CFloor->text, c.floorShown);

    h.Advance(c.seconds - 0.1f);
    EXPECT_TRUE(PA->TimerBar->activeSelf);
    EXPECT_EQ(PA->BFight, fight::kOrdinary);
    h.Advance(0.2f);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PA->BFight, fight::Guardian(c.guardian)) << "the guardian bars the way down";
    EXPECT_TRUE(PA->FightButton->activeSelf);
}

INSTANTIATE_TEST_SUITE_P(DevShortcuts, DevJumps,
                         testing::Values(Jump{"GoTo10", 1, "Floor: 9", 10}, Jump{"GoTo20", 2, "Floor: 19", 10},
                                         Jump{"GoTo30", 3, "Floor: 29", 10}, Jump{"GoTo40", 4, "Floor: 1", 2},
                                         Jump{"GoTo50", 5, "Floor: 1", 2}),
                         [](const auto& info) { return std::string(info.param.shortcut); });

TEST_F(DevShortcuts, JumpWaitsTheSetSeconds) {
    cheats->TLcheats = 3;
    RoundUnderWay();
    cheats->GoTo10();
    EXPECT_FLOAT_EQ(PA->TimeLeft, 3);
}

TEST_F(DevShortcuts, ShortJumpShowsTheFloorOnlyWithTheDescent) {
    PA->Boss4Curse = 2;  // the fourth guardian lets the hero pass
    RoundUnderWay();
    cheats->GoTo40();
    h.Advance(1.9f);
    EXPECT_EQ(PA->CFloor->text, "Floor: 1");
    QueueDescent();
    h.Advance(0.2f);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PA->CFloor->text, "Floor: 40");
    EXPECT_EQ(G().profile.CStage, 39);
}

TEST(DevClearProgress, ForgetsTheGuardiansAndTheRunThenTheMenuStarts) {
    Harness h;
    h.GameContext().dev = true;
    h.LoadGameScene("Menu");
    h.LoadGameScene("Game");
    Game& game = h.GameContext();
    game.profile.BossDied.fill(true);
    APlayer::SaveYourData(game);
    h.Engine().files.Write("MySaveData.dat", "a run");

    ASSERT_TRUE(h.Press("DevButton"));
    ASSERT_TRUE(h.Press("ClearProgress"));
    h.Frame(0.02f);
    EXPECT_EQ(h.Scene().Name(), "Menu");
    h.Engine().files.Flush();
    EXPECT_FALSE(std::filesystem::exists(h.DataDir() + "/MySaveData.dat"));
    // What the file holds, read back by the next start of the menu.
    game.profile.BossDied.fill(true);
    h.LoadGameScene("Menu");
    for (int g = 0; g < 10; ++g) EXPECT_FALSE(game.profile.BossDied[g]) << g;
}

}  // namespace
