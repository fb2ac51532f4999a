#pragma once
// The settings panel of both scenes: sound on or off, its volume, the interface scale and
// whether the guide is shown, kept in the preferences and heard or seen at once.
#include <span>

#include "scenes/Layout.h"

struct Game;

namespace platform {
class UiObject;
}

// The hidden panel "SettingsPanel", with its title "SettingsTitle", its close button
// "SettingsClose", the sound row ("SoundLabel", the toggle "MuteButton" with its caption
// "MuteText") and the volume row ("VolumeLabel", "VolumeDown", the level "VolumeLevel",
// "VolumeUp"), the interface scale's row ("ScaleLabel", "ScaleDown", the percent
// "ScaleLevel", "ScaleUp") and the guide's ("GuideLabel", the toggle "GuideButton" with its
// caption "GuideText").
std::span<const scenes::Row> SettingsLayout();

// Wires the panel built from SettingsLayout() below `root`; `openButton` opens it.
void WireSettingsPanel(Game& game, platform::UiObject& root, platform::UiObject& openButton);
