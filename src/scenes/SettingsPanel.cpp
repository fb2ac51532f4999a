#include "scenes/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "scenes/Arrangement.h"
#include "shell/Tutorial.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr Color kButtonColor{52, 44, 70, 255};

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "SettingsPanel", .rect = {0, 60, 1040, 1500}, .background = {24, 20, 30, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "SettingsTitle", .parent = "SettingsPanel", .kind = Label, .rect = {0, 680, 760, 90}, .fontSize = 56},
    {.name = "SettingsClose", .parent = "SettingsPanel", .rect = {450, 680, 110, 110},
        .background = {90, 30, 40, 255}, .text = "X", .fontSize = 56},

    {.name = "SoundLabel", .parent = "SettingsPanel", .kind = Label, .rect = {-230, 440, 480, 110}, .fontSize = 48,
        .align = Left},
    {.name = "MuteButton", .parent = "SettingsPanel", .kind = Button, .rect = {250, 440, 390, 110},
        .background = kButtonColor, .fontSize = 48, .caption = "MuteText"},

    {.name = "VolumeLabel", .parent = "SettingsPanel", .kind = Label, .rect = {-230, 260, 480, 110},
        .fontSize = 48, .align = Left},
    {.name = "VolumeDown", .parent = "SettingsPanel", .rect = {110, 260, 110, 110}, .background = kButtonColor,
        .text = "-", .fontSize = 64},
    {.name = "VolumeLevel", .parent = "SettingsPanel", .kind = Label, .rect = {250, 260, 150, 110}, .fontSize = 56},
    {.name = "VolumeUp", .parent = "SettingsPanel", .rect = {390, 260, 110, 110}, .background = kButtonColor,
        .text = "+", .fontSize = 64},

    {.name = "ScaleLabel", .parent = "SettingsPanel", .kind = Label, .rect = {-230, 80, 480, 110}, .fontSize = 48,
        .align = Left},
    {.name = "ScaleDown", .parent = "SettingsPanel", .rect = {110, 80, 110, 110}, .background = kButtonColor,
        .text = "-", .fontSize = 64},
    {.name = "ScaleLevel", .parent = "SettingsPanel", .kind = Label, .rect = {250, 80, 150, 110}, .fontSize = 48},
    {.name = "ScaleUp", .parent = "SettingsPanel", .rect = {390, 80, 110, 110}, .background = kButtonColor,
        .text = "+", .fontSize = 64},

    {.name = "GuideLabel", .parent = "SettingsPanel", .kind = Label, .rect = {-230, -100, 480, 110}, .fontSize = 48,
        .align = Left},
    {.name = "GuideButton", .parent = "SettingsPanel", .kind = Button, .rect = {250, -100, 390, 110},
        .background = kButtonColor, .fontSize = 48, .caption = "GuideText"},
};
// clang-format on

}  // namespace

std::span<const scenes::Row> SettingsLayout() { return kLayout; }

void WireSettingsPanel(Game& game, UiObject& root, UiObject& openButton) {
    UiObject& panel = scenes::Object(root, "SettingsPanel");
    auto object = [&panel](const std::string& name) -> UiObject& { return scenes::Object(panel, name); };
    platform::Engine& engine = game.engine;

    // Shown in the current language whenever something changes.
    auto show = [&game, &engine, object] {
        const auto& ui = game.texts.UiText;
        const platform::SoundSettings s = platform::SoundSettings::Read(engine.prefs);
        object("SettingsTitle").text = ui[text::kSettings];
        object("SoundLabel").text = ui[text::kSound];
        // "On" only where something is heard.
        object("MuteText").text = ui[s.muted || !engine.sound->Heard() ? text::kSoundOff : text::kSoundOn];
        object("VolumeLabel").text = ui[text::kVolume];
        object("VolumeLevel").text = std::to_string(s.level);
        object("ScaleLabel").text = ui[text::kUiScale];
        object("ScaleLevel").text =
            std::to_string(scenes::UiScale::Read(engine.prefs, engine.uiScaleStart).percent) + "%";
        object("GuideLabel").text = ui[text::kGuide];
        object("GuideText").text = ui[Tutorial::Hidden(engine.prefs) ? text::kSoundOff : text::kSoundOn];
    };
    auto change = [&engine, show](auto edit) {
        platform::SoundSettings s = platform::SoundSettings::Read(engine.prefs);
        edit(s);
        s.Write(engine.prefs);
        s.ApplyTo(*engine.sound);
        show();
    };

    openButton.onClick.push_back([&panel, show] {
        show();
        panel.activeSelf = true;
    });
    object("SettingsClose").onClick.push_back([&panel] { panel.activeSelf = false; });
    object("MuteButton").onClick.push_back([change] { change([](auto& s) { s.muted = !s.muted; }); });
    object("VolumeDown").onClick.push_back([change] { change([](auto& s) { s.level = std::max(0, s.level - 1); }); });
    object("VolumeUp").onClick.push_back([change] {
        change([](auto& s) { s.level = std::min(platform::SoundSettings::kLevels, s.level + 1); });
    });
    // The front end reads the scale each frame and lays the screen out again at once.
    auto scale = [&engine, show](int steps) {
        scenes::UiScale s = scenes::UiScale::Read(engine.prefs, engine.uiScaleStart);
        s.percent += steps * scenes::UiScale::kStep;
        s.Write(engine.prefs);
        show();
    };
    object("ScaleDown").onClick.push_back([scale] { scale(-1); });
    object("ScaleUp").onClick.push_back([scale] { scale(1); });
    // Turned off over a page of the guide, the page goes at once.
    object("GuideButton").onClick.push_back([&engine, &root, show] {
        const bool hidden = !Tutorial::Hidden(engine.prefs);
        Tutorial::SetHidden(engine.prefs, hidden);
        if (UiObject* page = root.Find("TutorialPanel"); page && hidden) page->activeSelf = false;
        show();
    });
}
