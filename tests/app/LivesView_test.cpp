// The lives as read on the top bar: the count beside the sockets above three, and a lost
// life's red flash and sound; and the notice of a fight that starts behind a panel.
#include <string>

#include "app/LivesView.h"
#include "game/Codes.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "platform/Sound.h"
#include "run/RunFixture.h"

namespace {

platform::SilentSound& Heard(platform::Engine& engine) { return dynamic_cast<platform::SilentSound&>(*engine.sound); }

}  // namespace

class LivesViewTest : public RunFixture {
protected:
    void SetUp() override {
        StartRun();
        h.Object("TutorialPanel").activeSelf = false;
        h.Frame(0.016f);
    }
};

TEST_F(LivesViewTest, AboveThreeLivesTheCountIsWritten) {
    const platform::UiObject& count = h.Object("LifeCount");
    for (int lives = 1; lives <= 7; ++lives) {
        SCOPED_TRACE(lives);
        PP->LMax = 7;
        PP->LPoints = lives;
        h.Frame(0.016f);
        EXPECT_EQ(count.activeSelf, lives > 3);
        if (lives > 3) {
            EXPECT_EQ(count.text, std::to_string(lives));
        }
    }
}

TEST_F(LivesViewTest, ALostLifeFlashesAndIsHeardWhateverTheSocketsShow) {
    const struct {
        int before, after;
        bool flash;
    } cases[] = {{7, 6, true}, {3, 2, true}, {2, 3, false}, {4, 4, false}, {1, 0, false}};
    const platform::UiObject& flash = h.Object("LifeFlash");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        PP->LMax = 7;
        PP->LPoints = c.before;
        h.Advance(1);
        const int played = Heard(h.Engine()).played;
        PP->LPoints = c.after;
        h.Frame(0.016f);
        EXPECT_EQ(flash.activeSelf, c.flash);
        if (c.flash) {
            EXPECT_EQ(Heard(h.Engine()).last, sfx::kLoss);
        } else {
            EXPECT_EQ(Heard(h.Engine()).played, played);
        }
        h.Advance(LivesView::kFlashTime + 0.1f);
        EXPECT_FALSE(flash.activeSelf);
        if (c.after == 0) break;
    }
}

TEST_F(LivesViewTest, AFightThatStartsBehindAPanelIsAnnounced) {
    const auto& ui = h.GameContext().texts.UiText;
    const struct {
        const char* panel;  // opened over the log, or none
        int32_t fight;
        bool notice;
        const std::string& says;
    } cases[] = {
        {"InventoryButton", fight::kOrdinary, true, ui[text::kFightBehindPanel]},
        {"ShopButton", fight::Guardian(1), true, ui[text::kGuardianBehindPanel]},
        {nullptr, fight::kOrdinary, false, ui[text::kFightBehindPanel]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel ? c.panel : "no panel");
        PA->FightButton->activeSelf = false;
        h.Frame(0.016f);
        if (c.panel) {
            ASSERT_TRUE(h.Press(c.panel));
        }
        h.Frame(0.016f);
        const int played = Heard(h.Engine()).played;
        PA->BFight = c.fight;
        PA->FightButton->activeSelf = true;
        h.Frame(0.016f);
        const platform::UiObject& notice = h.Object("CoverNotice");
        EXPECT_EQ(notice.activeSelf, c.notice);
        if (!c.notice) {
            EXPECT_EQ(Heard(h.Engine()).played, played);
            continue;
        }
        EXPECT_EQ(h.Object("CoverNoticeText").text, c.says);
        EXPECT_EQ(Heard(h.Engine()).last, sfx::kHit);
        // Gone once the log is in sight again.
        for (const char* close : {"InventoryClose", "ShopClose"}) h.Press(close);
        h.Frame(0.016f);
        EXPECT_FALSE(notice.activeSelf);
    }
}
