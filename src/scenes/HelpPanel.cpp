#include "scenes/HelpPanel.h"

#include <span>
#include <string>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"

namespace {

using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "HelpPanel", .rect = {0, 60, 1040, 1500}, .background = {24, 20, 30, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "HelpTitle", .parent = "HelpPanel", .kind = Label, .rect = {0, 680, 760, 90}, .fontSize = 56},
    {.name = "HelpClose", .parent = "HelpPanel", .rect = {450, 680, 110, 110}, .background = {90, 30, 40, 255},
        .text = "X", .fontSize = 56},
    {.name = "HelpLine#", .parent = "HelpPanel", .kind = Label, .rect = {0, 588, 960, 90},
        .count = static_cast<int>(text::kHelpLine.size()), .step = {0, -90}, .fontSize = 36, .align = Left,
        .textColor = {232, 220, 192, 255}},
};
// clang-format on

}  // namespace

std::span<const scenes::Row> HelpLayout() { return kLayout; }

void WireHelpPanel(Game& game, UiObject& root, UiObject& openButton) {
    UiObject& panel = scenes::Object(root, "HelpPanel");
    // Read at each opening: the language may have changed since. A touch screen has no keys
    // to speak of, so it is told its touches.
    openButton.onClick.push_back([&game, &panel] {
        const auto& ui = game.texts.UiText;
        const bool touch = game.engine.touch;
        const std::span<const int> lines = touch ? std::span<const int>(text::kTouchHelpLine) : text::kHelpLine;
        scenes::Object(panel, "HelpTitle").text = ui[touch ? text::kTouchHelpTitle : text::kHelpTitle];
        for (std::size_t i = 0; i < text::kHelpLine.size(); ++i)
            scenes::Object(panel, "HelpLine" + std::to_string(i)).text = i < lines.size() ? ui[lines[i]] : "";
        panel.activeSelf = true;
    });
    scenes::Object(panel, "HelpClose").onClick.push_back([&panel] { panel.activeSelf = false; });
}
