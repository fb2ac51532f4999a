#include "scenes/PausePanel.h"

#include <string>

#include "app/PauseMenu.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;

constexpr Color kButtonColor{52, 44, 70, 255};

// clang-format off
const scenes::Row kButton[] = {
    {.name = "PauseButton", .rect = {-490, 790, 80, 80}, .background = {40, 36, 50, 255}},
    {.name = "PauseButtonIcon", .parent = "PauseButton", .kind = Picture, .rect = {0, 0, 60, 60},
        .sprite = "icon-pause"},
};

const scenes::Row kPanel[] = {
    {.name = "PausePanel", .rect = {0, 0, 1080, 1920}, .background = {0, 0, 0, 170}, .shown = false,
        .raycastTarget = true},
    {.name = "PauseBox", .parent = "PausePanel", .rect = {0, 120, 800, 700}, .background = {24, 20, 30, 255}},
    {.name = "PauseTitle", .parent = "PauseBox", .kind = Label, .rect = {0, 280, 560, 90}, .fontSize = 56},
    {.name = "PauseClose", .parent = "PauseBox", .rect = {330, 280, 100, 100}, .background = {90, 30, 40, 255},
        .text = "X", .fontSize = 56},
    {.name = "PauseResume", .parent = "PauseBox", .kind = Button, .rect = {0, 120, 680, 130},
        .background = kButtonColor, .fontSize = 48, .caption = "PauseResumeText"},
    {.name = "PauseSettings", .parent = "PauseBox", .kind = Button, .rect = {0, -50, 680, 130},
        .background = kButtonColor, .fontSize = 48, .caption = "PauseSettingsText"},
    {.name = "PauseMenu", .parent = "PauseBox", .kind = Button, .rect = {0, -220, 680, 130},
        .background = kButtonColor, .fontSize = 40, .caption = "PauseMenuText"},
};

const scenes::Row kNotice[] = {
    // Over the top bar, clear of the panels that pause the game (settings, the keys).
    {.name = "PausedNotice", .rect = {0, 905, 1080, 110}, .background = {0, 0, 0, 220}, .shown = false},
    {.name = "PausedNoticeText", .parent = "PausedNotice", .kind = Label, .rect = {0, 0, 500, 100},
        .fontSize = 64},
};
// clang-format on

}  // namespace

std::span<const scenes::Row> PauseButtonLayout() { return kButton; }
std::span<const scenes::Row> PauseLayout() { return kPanel; }
std::span<const scenes::Row> PausedNoticeLayout() { return kNotice; }

void WirePausePanel(SceneContext& c) {
    platform::Scene& scene = c.scene;
    Game& game = c.game;
    UiObject& root = c.scene.root;
    UiObject& settingsButton = c.Object("SettingsButton");
    PlayerPoints& PP = *c.PP;
    SaveSerial& SS = *c.SS;
    auto object = [&root](const std::string& name) -> UiObject& { return scenes::Object(root, name); };
    const auto& ui = game.texts.UiText;
    UiObject& panel = object("PausePanel");
    object("PauseTitle").text = ui[text::kPaused];
    object("PauseResumeText").text = ui[text::kPauseResume];
    object("PauseSettingsText").text = ui[text::kSettings];
    object("PauseMenuText").text = ui[text::kPauseToMenu];
    object("PausedNoticeText").text = ui[text::kPaused];

    auto& pause = scene.Add<PauseMenu>(game);
    pause.PP = &PP;
    pause.SS = &SS;
    pause.Notice = &object("PausedNotice");

    object("PauseButton").onClick.push_back([&panel] { panel.activeSelf = true; });
    for (const char* name : {"PauseClose", "PauseResume"})
        object(name).onClick.push_back([&panel] { panel.activeSelf = false; });
    // Does what the top bar's button does: the settings panel opens, over this one.
    object("PauseSettings").onClick = settingsButton.onClick;
    object("PauseMenu").onClick.push_back([&pause] { pause.BackToMenu(); });

    scene.pausingPanels.push_back(&panel);
    scene.pausingPanels.push_back(&object("SettingsPanel"));
    scene.pausingPanels.push_back(&object("HelpPanel"));
}
