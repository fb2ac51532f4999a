#pragma once
// The settings panel of both scenes: sound on or off and its volume, kept in the
// preferences and heard at once.
#include <span>

#include "scenes/Layout.h"

struct Game;

namespace platform {
class UiObject;
}

// The hidden panel "SettingsPanel", with its title "SettingsTitle", its close button
// "SettingsClose", the sound row ("SoundLabel", the toggle "MuteButton" with its caption
// "MuteText") and the volume row ("VolumeLabel", "VolumeDown", the level "VolumeLevel",
// "VolumeUp"). The row below them is kept free for one more setting.
std::span<const scenes::Row> SettingsLayout();

// Wires the panel built from SettingsLayout() below `root`; `openButton` opens it.
void WireSettingsPanel(Game& game, platform::UiObject& root, platform::UiObject& openButton);
