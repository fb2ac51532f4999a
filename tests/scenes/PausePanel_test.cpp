// The pause of a run: its panel and what stops the game (the panel, the settings panel,
// the player away from the window), the notice that says so, and the way to the menu and
// back into the same run.
#include <gtest/gtest.h>

#include <string>

#include "app/KeyBindings.h"
#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/PointerInput.h"
#include "run/RunFixture.h"
#include "support/Layout.h"

namespace {

using testing_support::ExpectFits;
using testing_support::Overlap;
using testing_support::WorldBox;

class PausePanel : public RunFixture {
protected:
    // A new run past its opening guide.
    void Start() {
        StartRun();
        h.Object("TutorialPanel").activeSelf = false;
    }
    // A round under a chest's code: its walking steps start no fight.
    void Walk() { SetRound(way::kFirstChest, 30, 5, 100); }
    bool Shown(const std::string& name) { return h.Object(name).ActiveInHierarchy(); }
};

struct PauseCase {
    const char* name;
    void (*pause)(testing_support::Harness&);
    void (*resume)(testing_support::Harness&);
    bool noticeShown;
};

const PauseCase kPauses[] = {
    {"pause panel", [](testing_support::Harness& h) { ASSERT_TRUE(h.Press("PauseButton")); },
     [](testing_support::Harness& h) { ASSERT_TRUE(h.Press("PauseResume")); }, false},
    {"settings panel", [](testing_support::Harness& h) { ASSERT_TRUE(h.Press("SettingsButton")); },
     [](testing_support::Harness& h) { ASSERT_TRUE(h.Press("SettingsClose")); }, false},
    // The notice would lie over the help's lines.
    {"help panel", [](testing_support::Harness& h) { ASSERT_TRUE(h.Press("HelpButton")); },
     [](testing_support::Harness& h) { ASSERT_TRUE(h.Press("HelpClose")); }, false},
    {"window left", [](testing_support::Harness& h) { h.Engine().away = true; },
     [](testing_support::Harness& h) { h.Engine().away = false; }, true},
};

}  // namespace

TEST_F(PausePanel, EveryPauseStopsTheRoundTimerAndTheDelayedStep) {
    for (const PauseCase& c : kPauses) {
        SCOPED_TRACE(c.name);
        Start();
        Walk();
        h.Advance(1);
        const float left = PA->TimeLeft;
        // The insanity step waits a second after an offer.
        ResumeS->WaitPanel(1);

        c.pause(h);
        // Long enough for the walking steps, the round's end and the delayed step; any draw
        // they made would fail the scripted source.
        h.Advance(40);
        EXPECT_FLOAT_EQ(PA->TimeLeft, left);
        EXPECT_EQ(PA->TAct[0], 5);
        EXPECT_EQ(h.Engine().delayed.Pending(), 1u);
        EXPECT_FALSE(PA->MPanel->activeSelf);
        EXPECT_EQ(Shown("PausedNotice"), c.noticeShown);
        EXPECT_EQ(h.Object("PausedNoticeText").text, G().texts.UiText[text::kPaused]);

        c.resume(h);
        h.Engine().delayed.Clear();
        h.Advance(2);
        EXPECT_FALSE(Shown("PausedNotice"));
        EXPECT_NEAR(PA->TimeLeft, left - 2, 1e-3);
    }
}

TEST_F(PausePanel, OpensOverTheRunAndClosesByResumeCloseOrEscape) {
    Start();
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(h.Object("PauseTitle").text, G().texts.UiText[text::kPaused]);
    platform::PointerInput input;
    for (const char* close : {"PauseResume", "PauseClose", "Escape"}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(h.Press("PauseButton"));
        EXPECT_TRUE(Shown("PausePanel"));
        if (std::string(close) == "Escape") EXPECT_TRUE(input.Escape(h.Scene().root));
        else ASSERT_TRUE(h.Press(close));
        EXPECT_FALSE(Shown("PausePanel"));
    }
}

TEST_F(PausePanel, SettingsOpenOverThePanelAndEscapeGoesBackStepByStep) {
    Start();
    Walk();
    ASSERT_TRUE(h.Press("PauseButton"));
    ASSERT_TRUE(h.Press("PauseSettings"));
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_EQ(h.Object("SettingsTitle").text, G().texts.UiText[text::kSettings]);
    platform::PointerInput input;
    KeyBindings keys;
    keys.Escape(h.Scene().root, input);
    EXPECT_FALSE(Shown("SettingsPanel"));
    EXPECT_TRUE(Shown("PausePanel"));
    h.Advance(3);
    EXPECT_FLOAT_EQ(PA->TimeLeft, 30) << "the pause panel alone still pauses";
    keys.Escape(h.Scene().root, input);
    EXPECT_FALSE(Shown("PausePanel"));
    // Nothing left to close: Escape pauses.
    keys.Escape(h.Scene().root, input);
    EXPECT_TRUE(Shown("PausePanel"));
}

// P pauses over an open panel and under the guide's page, which stays; Escape closes a panel
// with a cross first, and pauses under the page. Neither under the death panel: the run is over.
TEST_F(PausePanel, KeysPauseOverPanelsAndTheGuideButNotTheDeathPanel) {
    struct Case {
        const char* panel;
        bool escape;
        bool pauses;
    };
    const Case cases[] = {
        {"InventoryPanel", false, true}, {"HelpPanel", false, true},      {"TutorialPanel", false, true},
        {"DPanel", false, false},        {"InventoryPanel", true, false}, {"TutorialPanel", true, true},
        {"DPanel", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + (c.escape ? " Escape" : " P"));
        Start();
        Walk();
        h.Object(c.panel).activeSelf = true;
        platform::PointerInput input;
        KeyBindings keys;
        platform::UiObject& root = h.Scene().root;
        if (c.escape) keys.Escape(root, input);
        else keys.Press(root, Key::P, input);
        EXPECT_EQ(Shown("PausePanel"), c.pauses);
        EXPECT_EQ(Shown(c.panel), c.pauses || !c.escape || c.panel == std::string("DPanel"));
        if (!c.pauses) continue;
        h.Advance(3);
        EXPECT_FLOAT_EQ(PA->TimeLeft, 30) << "the round stands still";
        EXPECT_TRUE(keys.Press(root, Key::P, input)) << "P goes on again";
        EXPECT_FALSE(Shown("PausePanel"));
        EXPECT_TRUE(Shown(c.panel));
    }
}

TEST_F(PausePanel, MenuSavesTheRunAndPlayContinuesIt) {
    Start();
    ASSERT_TRUE(h.Press("Button1"));
    h.Advance(3);
    PP->StageLevel = 4;
    PP->LPoints = 2;
    PP->Gens = 350;
    const float left = PA->TimeLeft;
    // A profile of this version: the menu draws no new dungeon layout.
    G().profile.LastVersion = APlayer::kVersion;
    ASSERT_TRUE(h.Press("PauseButton"));
    ASSERT_TRUE(h.Press("PauseMenu"));
    h.Frame(0);
    ASSERT_EQ(h.Scene().Name(), "Menu");

    ASSERT_TRUE(h.Press("PlayButton"));
    h.Frame(0);
    ASSERT_EQ(h.Scene().Name(), "Game");
    FindComponents();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FLOAT_EQ(PP->StageLevel, 4);
    EXPECT_EQ(h.Object("CFloor").text, G().texts.PAText[text::kFloorLabel] + "5");
    EXPECT_EQ(PP->LPoints, 2);
    EXPECT_FLOAT_EQ(PP->Gens, 350);
    EXPECT_EQ(PA->TheWay, way::kGoAhead);
    EXPECT_FLOAT_EQ(PA->TimeLeft, left);
    EXPECT_TRUE(PA->TimerBar->activeSelf);
    EXPECT_FALSE(Shown("PausePanel"));
    h.Advance(1);
    EXPECT_NEAR(PA->TimeLeft, left - 1, 1e-3) << "the round goes on";
}

TEST_F(PausePanel, MenuAfterDeathWritesNoRunBack) {
    Start();
    PP->LPoints = 0;
    G().profile.LastVersion = APlayer::kVersion;
    PA->YouDied();
    ASSERT_TRUE(h.Press("PauseButton"));
    ASSERT_TRUE(h.Press("PauseMenu"));
    h.Frame(0);
    EXPECT_EQ(h.Scene().Name(), "Menu");
    EXPECT_FALSE(h.Engine().files.Exists(SaveSerial::kFileName));
}

TEST_F(PausePanel, ButtonLiesFreeAndLabelsFitBothLanguages) {
    Start();
    const auto button = WorldBox(h.Object("PauseButton"));
    for (const char* other : {"TopBar", "Hero", "MonsterArea", "EvilRew", "TimerBar", "Text1"})
        EXPECT_FALSE(Overlap(button, WorldBox(h.Object(other)))) << other;
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        const auto& ui = G().texts.UiText;
        ExpectFits(h.Object("PauseTitle"), ui[text::kPaused]);
        ExpectFits(h.Object("PauseResumeText"), ui[text::kPauseResume]);
        ExpectFits(h.Object("PauseSettingsText"), ui[text::kSettings]);
        ExpectFits(h.Object("PauseMenuText"), ui[text::kPauseToMenu]);
        ExpectFits(h.Object("PausedNoticeText"), ui[text::kPaused]);
    }
}

// The insanity that follows an offer waits on the paused clock; going to the menu takes it
// first, so the kept run cannot shed it.
TEST_F(PausePanel, MenuTakesTheWaitingInsanityIntoTheKeptRun) {
    Start();
    PS->Insanity = 2;
    PA->Resume->activeSelf = true;
    // A two-way offer, madness struck (9.9 below 10), the factor 0.
    h.Script().Int(4).Int(0).Int(3).Real(9.9f).Real(0);
    ASSERT_TRUE(h.Press(*PA->Resume));
    ASSERT_EQ(h.Engine().delayed.Pending(), 1u);
    ASSERT_TRUE(h.Press("PauseButton"));
    h.Advance(2);
    EXPECT_TRUE(ResumeS->Button1->activeSelf && ResumeS->Button2->activeSelf) << "the insanity struck while paused";

    h.Script().Int(1).Int(2);  // the first button goes, then the line of the log
    G().profile.LastVersion = APlayer::kVersion;
    ASSERT_TRUE(h.Press("PauseMenu"));
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    h.Frame(0);
    ASSERT_TRUE(h.Press("PlayButton"));
    h.Frame(0);
    ASSERT_EQ(h.Scene().Name(), "Game");
    FindComponents();
    EXPECT_FALSE(ResumeS->Button1->activeSelf);
    EXPECT_TRUE(ResumeS->Button2->activeSelf);
}
