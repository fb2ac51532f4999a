#include "scenes/TutorialPanel.h"

#include <string>

#include "game/SceneContext.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "shell/Tutorial.h"

namespace {

using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

// clang-format off
const scenes::Row kLayout[] = {
    // The game stays in sight, dimmed, while the guide talks; nothing under it takes presses.
    {.name = "TutorialPanel", .rect = {0, 0, 1080, 1920}, .background = {0, 0, 0, 150}, .shown = false,
        .raycastTarget = true},
    // Low on the screen, over the log, so that the ways and the fight stay to be seen.
    {.name = "TutorialBox", .parent = "TutorialPanel", .rect = {0, -590, 1040, 700},
        .background = {30, 26, 22, 255}},
    // The page: room for the longest page in either language.
    {.name = "TutorialText", .parent = "TutorialBox", .kind = Label, .rect = {0, 65, 980, 540}, .fontSize = 40,
        .align = Left, .textColor = {232, 220, 192, 255}},
    {.name = "TutorialNext", .parent = "TutorialBox", .rect = {370, -280, 240, 110},
        .background = {60, 52, 44, 255}, .text = ">", .fontSize = 56},
};
// clang-format on

}  // namespace

std::span<const scenes::Row> TutorialLayout() { return kLayout; }

void WireTutorialPanel(SceneContext& c) {
    UiObject& root = c.scene.root;
    UiObject& panel = scenes::Object(root, "TutorialPanel");
    Tutorial& tutorial = c.Add<Tutorial>();
    tutorial.Panel = &panel;
    tutorial.Text1 = &scenes::Object(panel, "TutorialText");
    scenes::Object(panel, "TutorialNext").onClick.push_back([&tutorial] { tutorial.ShowTutorial(); });
}
