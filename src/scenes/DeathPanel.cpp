#include "scenes/DeathPanel.h"

#include "app/DeathSummary.h"
#include "game/SceneContext.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"

namespace {

using enum scenes::Kind;

// clang-format off
const scenes::Row kLayout[] = {
    // A light veil: the presses stop here, the last lines of the log still read.
    {.name = "DPanel", .rect = {0, 0, 1080, 1920}, .background = {0, 0, 0, 80}, .shown = false,
        .raycastTarget = true},
    {.name = "DeathBox", .parent = "DPanel", .rect = {0, 420, 1000, 840}, .background = {20, 12, 16, 255}},
    {.name = "DPanelText", .parent = "DeathBox", .kind = Label, .rect = {0, 320, 940, 140}, .fontSize = 96,
        .textColor = {220, 50, 50, 255}},
    // Eight lines: the floor, the cause, rounds, fights won and lost, evolution, skills, evil.
    {.name = "DeathSummaryText", .parent = "DeathBox", .kind = Label, .rect = {0, -2, 920, 500}, .fontSize = 36},
    {.name = "DeathButton", .parent = "DeathBox", .kind = Button, .rect = {0, -335, 520, 150},
        .background = {90, 30, 40, 255}, .fontSize = 48, .caption = "DeathButtonText"},
};
// clang-format on

}  // namespace

std::span<const scenes::Row> DeathLayout() { return kLayout; }

void WireDeathPanel(SceneContext& c) {
    platform::Scene& scene = c.scene;
    Game& game = c.game;
    platform::UiObject& root = c.scene.root;
    PlayerActions& PA = *c.PA;
    PlayerPoints& PP = *c.PP;
    auto& summary = scene.Add<DeathSummary>(game);
    summary.PA = &PA;
    summary.PP = &PP;
    summary.CardGamePanel = &scenes::Object(root, "CardGamePanel");
    summary.Text = &scenes::Object(root, "DeathSummaryText");
    PA.onDeath = [&summary] { summary.Remember(); };
}
