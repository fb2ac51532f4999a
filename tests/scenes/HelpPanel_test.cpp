// The help panel: opened from the menu and from the game screen, in the language of the
// moment, its lines fitting in both languages, closed by Escape.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "game/TextIds.h"
#include "platform/PointerInput.h"
#include "shell/LManager.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using testing_support::Harness;
using testing_support::TextWidth;
using testing_support::WorldBox;
using testing_support::WrappedHeight;

class HelpPanel : public testing::TestWithParam<const char*> {};

struct Lines {
    bool touch;
    int title;
    std::span<const int> lines;
};
const Lines kLines[] = {{false, text::kHelpTitle, text::kHelpLine},
                        {true, text::kTouchHelpTitle, text::kTouchHelpLine}};

TEST_P(HelpPanel, ListsTheKeysOrTouchesInTheLanguageOfTheMomentAndClosesWithEscape) {
    for (const Lines& lines : kLines)
        for (const char* language : {"en_US", "ru_RU"}) {
            SCOPED_TRACE(std::string(language) + (lines.touch ? " touch" : " keys"));
            Harness h;
            h.Engine().touch = lines.touch;
            h.Engine().prefs.SetString("Language", language);
            // The game's texts are read by the menu.
            h.LoadGameScene("Menu");
            if (std::string(GetParam()) == "Game") {
                ASSERT_TRUE(h.Press("PlayButton"));
                h.Frame(0.02f);
                h.Object("TutorialPanel").activeSelf = false;
            }
            platform::UiObject& panel = h.Object("HelpPanel");
            ASSERT_FALSE(panel.ActiveInHierarchy());
            ASSERT_TRUE(h.Press("HelpButton"));
            ASSERT_TRUE(panel.ActiveInHierarchy());

            const auto& ui = h.GameContext().texts.UiText;
            platform::UiObject& title = h.Object("HelpTitle");
            EXPECT_EQ(title.text, ui[lines.title]);
            EXPECT_LE(TextWidth(title.text, title.fontSize), title.rect.w);
            const auto box = WorldBox(panel);
            for (std::size_t i = 0; i < text::kHelpLine.size(); ++i) {
                const platform::UiObject& line = h.Object("HelpLine" + std::to_string(i));
                // Below the touches' few lines the rest stay empty.
                EXPECT_EQ(line.text, i < lines.lines.size() ? ui[lines.lines[i]] : "");
                EXPECT_LE(WrappedHeight(line.text, line.fontSize, line.rect.w), line.rect.h) << line.text;
                EXPECT_GE(WorldBox(line).bottom, box.bottom) << line.name;
            }
            // On a window's side the lines' text is larger.
            testing_support::ForEachWindow(h.Scene(), [&] {
                for (std::size_t i = 0; i < lines.lines.size(); ++i) {
                    const platform::UiObject& line = h.Object("HelpLine" + std::to_string(i));
                    EXPECT_LE(WrappedHeight(line.text, line.fontSize, line.rect.w), line.rect.h) << line.text;
                }
            });
            platform::PointerInput input;
            input.Escape(h.Scene().root);
            EXPECT_FALSE(panel.ActiveInHierarchy());
        }
}

INSTANTIATE_TEST_SUITE_P(Scenes, HelpPanel, testing::Values("Menu", "Game"));

}  // namespace
