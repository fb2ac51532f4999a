#include "shell/Tutorial.h"

#include <string>

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "platform/Preferences.h"
#include "platform/UiObject.h"

namespace {

constexpr const char* kHiddenKey = "hideGuide";

struct Chapter {
    int32_t start;  // the counter value of its first page
    int32_t page;   // the first page's index in TutorialText
    int32_t pages;  // the panel closes at start + pages
};

// clang-format off
constexpr Chapter kChapters[] = {
    {tutorial::kStart,     0,  8},
    {tutorial::kFight,     8,  2},
    {tutorial::kLose,      10, 2},
    {tutorial::kLastLife,  12, 4},
    {tutorial::kDied,      16, 3},
    {tutorial::kItemDrop,  19, 2},
    {tutorial::kNewStage,  21, 7},
    {tutorial::kLevelBoss, 28, 4},
    {tutorial::kCardGame,  32, 3},
};
// clang-format on

}  // namespace

Tutorial::Tutorial(SceneContext& c) : game_(c.game) { c.Tutorial = this; }

bool Tutorial::Hidden(const platform::Preferences& prefs) { return prefs.GetString(kHiddenKey) == "1"; }

void Tutorial::SetHidden(platform::Preferences& prefs, bool hidden) { prefs.SetString(kHiddenKey, hidden ? "1" : "0"); }

void Tutorial::ShowTutorial() {
    int32_t& counter = game_.profile.Tutorial;
    game_.engine.log.Log("Show Turorial " + std::to_string(counter));
    Panel->activeSelf = !Hidden(game_.engine.prefs);
    // A counter between the chapters leaves the panel as it was.
    for (const Chapter& c : kChapters) {
        if (counter >= c.start && counter < c.start + c.pages)
            Text1->text = game_.texts.TutorialText[text::kTutorialPage[c.page + counter - c.start]];
        if (counter == c.start + c.pages) Panel->activeSelf = false;
    }
    ++counter;
}
