// The settings panel: opened from the menu and the game screen, its mute and volume heard
// at once and kept for the next start, its labels fitting in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KeyBindings.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "platform/PointerInput.h"
#include "platform/Sound.h"
#include "run/RunFixture.h"
#include "scenes/Arrangement.h"
#include "scenes/Scenes.h"
#include "shell/LManager.h"
#include "shell/Tutorial.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using testing_support::Box;
using testing_support::Harness;
using testing_support::Overlap;
using testing_support::TempDir;
using testing_support::TextWidth;
using testing_support::WorldBox;

platform::SilentSound& Heard(platform::Engine& engine) { return dynamic_cast<platform::SilentSound&>(*engine.sound); }

// A game process on a preferences file: its engine, context and menu.
struct Process {
    explicit Process(const TempDir& dir)
        : engine({.dataDir = dir.Path(), .prefsPath = dir.Path() + "/preferences"}), game(engine) {
        engine.prefs.SetString("Language", "en_US");
        RegisterScenes(game);
        engine.scenes.LoadScene("Menu");
        engine.scenes.CarryOutLoad();
    }
    bool Press(const std::string& name) { return engine.scenes.Current()->root.Find(name)->Press(); }
    std::string Text(const std::string& name) { return engine.scenes.Current()->root.Find(name)->text; }

    platform::Engine engine;
    Game game;
};

TEST(SettingsPanel, ChangesAreHeardAtOnceAndReadBackAtTheNextStart) {
    TempDir dir;
    {
        Process first(dir);
        EXPECT_FALSE(Heard(first.engine).muted);
        EXPECT_FLOAT_EQ(Heard(first.engine).volume, 0.7f);
        ASSERT_TRUE(first.Press("SettingsButton"));
        EXPECT_EQ(first.Text("MuteText"), "On");
        EXPECT_EQ(first.Text("VolumeLevel"), "7");
        ASSERT_TRUE(first.Press("VolumeDown"));
        ASSERT_TRUE(first.Press("VolumeDown"));
        ASSERT_TRUE(first.Press("MuteButton"));
        EXPECT_TRUE(Heard(first.engine).muted);
        EXPECT_FLOAT_EQ(Heard(first.engine).volume, 0.5f);
        EXPECT_EQ(first.Text("MuteText"), "Off");
        EXPECT_EQ(first.Text("VolumeLevel"), "5");
        EXPECT_EQ(Heard(first.engine).last, sfx::kButton);
    }
    Process second(dir);
    EXPECT_TRUE(Heard(second.engine).muted);
    EXPECT_FLOAT_EQ(Heard(second.engine).volume, 0.5f);
    // The front end's own sound gets them too.
    second.engine.UseSound(std::make_unique<platform::SilentSound>());
    EXPECT_TRUE(Heard(second.engine).muted);
    EXPECT_FLOAT_EQ(Heard(second.engine).volume, 0.5f);
    ASSERT_TRUE(second.Press("SettingsButton"));
    EXPECT_EQ(second.Text("VolumeLevel"), "5");
}

TEST(SettingsPanel, ASoundNotHeardYetIsNotShownAsOn) {
    struct NotYet : platform::SilentSound {
        bool Heard() const override { return heard; }
        bool heard = false;
    };
    Harness h;
    h.LoadGameScene("Menu");
    auto sound = std::make_unique<NotYet>();
    NotYet& notYet = *sound;
    h.Engine().UseSound(std::move(sound));
    ASSERT_TRUE(h.Press("SettingsButton"));
    EXPECT_EQ(h.Object("MuteText").text, "Off");
    notYet.heard = true;
    ASSERT_TRUE(h.Press("SettingsClose"));
    ASSERT_TRUE(h.Press("SettingsButton"));
    EXPECT_EQ(h.Object("MuteText").text, "On");
}

TEST(SettingsPanel, TheVolumeStopsAtSilenceAndAtFull) {
    Harness h;
    h.LoadGameScene("Menu");
    ASSERT_TRUE(h.Press("SettingsButton"));
    for (int i = 0; i < 5; ++i) h.Press("VolumeUp");
    EXPECT_EQ(h.Object("VolumeLevel").text, "10");
    EXPECT_FLOAT_EQ(Heard(h.Engine()).volume, 1.0f);
    for (int i = 0; i < 12; ++i) h.Press("VolumeDown");
    EXPECT_EQ(h.Object("VolumeLevel").text, "0");
    EXPECT_FLOAT_EQ(Heard(h.Engine()).volume, 0.0f);
}

TEST(SettingsPanel, StoredNonsenseGivesTheUsualSettings) {
    for (const char* level : {"", "-3", "11", "7x", "loud"}) {
        SCOPED_TRACE(level);
        Harness h;
        h.Engine().prefs.SetString("sound.level", level);
        h.Engine().prefs.SetString("sound.muted", "yes");
        const platform::SoundSettings s = platform::SoundSettings::Read(h.Engine().prefs);
        EXPECT_EQ(s.level, 7);
        EXPECT_FALSE(s.muted);
    }
}

TEST(SettingsPanel, HeadlessAndTestRunsAreSilent) {
    Harness h;
    EXPECT_NE(dynamic_cast<platform::SilentSound*>(h.Engine().sound.get()), nullptr);
}

class SettingsInTheGame : public RunFixture {};

TEST_F(SettingsInTheGame, OpensFromTheTopBarAndClosesWithEscape) {
    StartRun();
    platform::UiObject& panel = h.Object("SettingsPanel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("SettingsButton"));
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_EQ(h.Object("SettingsTitle").text, G().texts.UiText[text::kSettings]);
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

// The guide's toggle, reached from the pause over a page: the page goes at once, and the
// setting is read again at the next start.
TEST_F(SettingsInTheGame, TheGuideTurnedOffOverAPageHidesItAndIsKept) {
    StartRun();
    ASSERT_TRUE(h.Object("TutorialPanel").ActiveInHierarchy());
    platform::PointerInput input;
    KeyBindings keys;
    platform::UiObject& root = h.Scene().root;
    ASSERT_TRUE(keys.Press(root, Key::P, input));
    ASSERT_TRUE(h.Press("PauseSettings"));
    EXPECT_EQ(h.Object("GuideText").text, "On");
    ASSERT_TRUE(h.Press("GuideButton"));
    EXPECT_EQ(h.Object("GuideText").text, "Off");
    EXPECT_FALSE(h.Object("TutorialPanel").activeSelf);
    EXPECT_TRUE(Tutorial::Hidden(G().engine.prefs));
    ASSERT_TRUE(h.Press("GuideButton"));
    EXPECT_EQ(h.Object("GuideText").text, "On");
    EXPECT_FALSE(Tutorial::Hidden(G().engine.prefs));
}

TEST(SettingsPanel, TheGuideSettingIsKeptForTheNextStart) {
    TempDir dir;
    {
        Process first(dir);
        ASSERT_TRUE(first.Press("SettingsButton"));
        ASSERT_TRUE(first.Press("GuideButton"));
    }
    Process second(dir);
    EXPECT_TRUE(Tutorial::Hidden(second.engine.prefs));
    ASSERT_TRUE(second.Press("SettingsButton"));
    EXPECT_EQ(second.Text("GuideText"), "Off");
}

TEST_F(SettingsInTheGame, TheTopBarButtonLeavesTheCountersFree) {
    StartRun();
    const auto& bar = h.Object("TopBar").children();
    const Box top = WorldBox(h.Object("TopBar"));
    for (size_t i = 0; i < bar.size(); ++i) {
        const Box a = WorldBox(*bar[i]);
        EXPECT_TRUE(a.left >= top.left && a.right <= top.right && a.bottom >= top.bottom && a.top <= top.top)
            << bar[i]->name;
        for (size_t j = i + 1; j < bar.size(); ++j) {
            // A life lies in its own socket.
            const bool ownSocket = bar[j]->name == "LifeSocket" + bar[i]->name.substr(4) ||
                                   bar[i]->name == "LifeSocket" + bar[j]->name.substr(4);
            if (!ownSocket) {
                EXPECT_FALSE(Overlap(a, WorldBox(*bar[j]))) << bar[i]->name << " and " << bar[j]->name;
            }
        }
    }
}

TEST_F(SettingsInTheGame, RowsLieApartInThePanelAndLabelsFitBothLanguages) {
    StartRun();
    ASSERT_TRUE(h.Press("SettingsButton"));
    const auto& rows = h.Object("SettingsPanel").children();
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        const auto& ui = G().texts.UiText;
        const std::pair<const char*, std::vector<std::string>> needs[] = {
            {"SettingsTitle", {ui[text::kSettings]}},
            {"SoundLabel", {ui[text::kSound]}},
            {"MuteText", {ui[text::kSoundOn], ui[text::kSoundOff]}},
            {"VolumeLabel", {ui[text::kVolume]}},
            {"VolumeLevel", {"10"}},
            {"ScaleLabel", {ui[text::kUiScale]}},
            {"ScaleLevel", {"200%"}},
            {"GuideLabel", {ui[text::kGuide]}},
            {"GuideText", {ui[text::kSoundOn], ui[text::kSoundOff]}},
        };
        testing_support::ForEachWindow(h.Scene(), [&] {
            const Box panel = WorldBox(h.Object("SettingsPanel"));
            EXPECT_TRUE(testing_support::Inside(panel, testing_support::CanvasBox(h.Scene().root)));
            for (size_t i = 0; i < rows.size(); ++i) {
                const Box a = WorldBox(*rows[i]);
                EXPECT_TRUE(testing_support::Inside(a, panel)) << rows[i]->name;
                for (size_t j = i + 1; j < rows.size(); ++j)
                    EXPECT_FALSE(Overlap(a, WorldBox(*rows[j]))) << rows[i]->name << " and " << rows[j]->name;
            }
            for (const auto& [name, texts] : needs) {
                const platform::UiObject& label = h.Object(name);
                for (const std::string& t : texts) {
                    EXPECT_FALSE(t.empty()) << name;
                    EXPECT_LE(TextWidth(t, label.fontSize), label.rect.w) << name << ": " << t;
                }
            }
        });
    }
}

// The scale goes by its steps between its ends, is shown at once and kept for the next start.
TEST(SettingsPanel, TheScaleStepsBetweenItsEndsAndIsKept) {
    TempDir dir;
    {
        Process first(dir);
        ASSERT_TRUE(first.Press("SettingsButton"));
        EXPECT_EQ(first.Text("ScaleLevel"), "100%");
        ASSERT_TRUE(first.Press("ScaleDown"));
        ASSERT_TRUE(first.Press("ScaleDown"));
        EXPECT_EQ(first.Text("ScaleLevel"), "75%");
        EXPECT_EQ(scenes::UiScale::Read(first.engine.prefs).percent, 75);
        for (int i = 0; i < 6; ++i) first.Press("ScaleUp");
        EXPECT_EQ(first.Text("ScaleLevel"), "200%");
        ASSERT_TRUE(first.Press("ScaleDown"));
    }
    Process second(dir);
    ASSERT_TRUE(second.Press("SettingsButton"));
    EXPECT_EQ(second.Text("ScaleLevel"), "175%");
}

}  // namespace
