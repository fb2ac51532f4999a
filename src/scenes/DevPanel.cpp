#include "scenes/DevPanel.h"

#include <string>
#include <utility>

#include "game/SceneContext.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "shell/Cheats.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;

constexpr Color kShortcutColor{44, 62, 58, 255};

// clang-format off
// At the top of the dungeon view between the hero and the foe, clear of the pause and help
// buttons, under every panel.
const scenes::Row kButton[] = {
    {.name = "DevButton", .rect = {-85, 140, 110, 80}, .background = {44, 62, 58, 220}},
    {.name = "DevButtonIcon", .parent = "DevButton", .kind = Picture, .rect = {0, 0, 64, 64}, .sprite = "dev-wrench",
        .tint = {200, 210, 200, 255}},
};

// The shortcuts are captioned with their own names: the panel is for developers only.
const scenes::Row kPanel[] = {
    {.name = "DevPanel", .rect = {0, 60, 1040, 1500}, .background = {16, 24, 22, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "DevClose", .parent = "DevPanel", .rect = {450, 680, 110, 110}, .background = {90, 30, 40, 255},
        .text = "X", .fontSize = 56},
    {.name = "DGE", .parent = "DevPanel", .kind = Button, .rect = {0, 480, 640, 150}, .background = kShortcutColor,
        .text = "DGE", .fontSize = 48, .caption = "DGEText"},
    {.name = "GoTo10", .parent = "DevPanel", .kind = Button, .rect = {0, 290, 640, 150}, .background = kShortcutColor,
        .text = "GoTo10", .fontSize = 48, .caption = "GoTo10Text"},
    {.name = "GoTo20", .parent = "DevPanel", .kind = Button, .rect = {0, 100, 640, 150}, .background = kShortcutColor,
        .text = "GoTo20", .fontSize = 48, .caption = "GoTo20Text"},
    {.name = "GoTo30", .parent = "DevPanel", .kind = Button, .rect = {0, -90, 640, 150}, .background = kShortcutColor,
        .text = "GoTo30", .fontSize = 48, .caption = "GoTo30Text"},
    {.name = "GoTo40", .parent = "DevPanel", .kind = Button, .rect = {0, -280, 640, 150}, .background = kShortcutColor,
        .text = "GoTo40", .fontSize = 48, .caption = "GoTo40Text"},
    {.name = "GoTo50", .parent = "DevPanel", .kind = Button, .rect = {0, -470, 640, 150}, .background = kShortcutColor,
        .text = "GoTo50", .fontSize = 48, .caption = "GoTo50Text"},
    {.name = "ClearProgress", .parent = "DevPanel", .kind = Button, .rect = {0, -660, 640, 150},
        .background = {110, 36, 40, 255}, .text = "ClearProgress", .fontSize = 48, .caption = "ClearProgressText"},
};
// clang-format on

}  // namespace

void BuildDevPanel(UiObject& root) {
    scenes::Build(scenes::Object(root, "DungeonView"), kButton);
    scenes::Build(root, kPanel);
}

void WireDevPanel(SceneContext& c) {
    platform::Scene& scene = c.scene;
    Game& game = c.game;
    UiObject& root = c.scene.root;
    PlayerActions& PA = *c.PA;
    PlayerPoints& PP = *c.PP;
    SaveSerial& SS = *c.SS;
    UiObject& panel = scenes::Object(root, "DevPanel");
    Cheats& cheats = scene.Add<Cheats>(game);
    cheats.PA = &PA;
    cheats.PP = &PP;
    cheats.SS = &SS;

    scenes::Object(root, "DevButton").onClick.push_back([&panel] { panel.activeSelf = true; });
    scenes::Object(panel, "DevClose").onClick.push_back([&panel] { panel.activeSelf = false; });
    const std::pair<const char*, void (Cheats::*)()> shortcuts[] = {
        {"DGE", &Cheats::DGE},
        {"GoTo10", &Cheats::GoTo10},
        {"GoTo20", &Cheats::GoTo20},
        {"GoTo30", &Cheats::GoTo30},
        {"GoTo40", &Cheats::GoTo40},
        {"GoTo50", &Cheats::GoTo50},
        {"ClearProgress", &Cheats::ClearProgress},
    };
    for (const auto& [name, shortcut] : shortcuts)
        scenes::Object(panel, name).onClick.push_back([&cheats, call = shortcut] { (cheats.*call)(); });
}
