#pragma once
// The help panel of both scenes: the keys that play the game, or on a touch screen its
// touches, in the current language.
#include <span>

#include "scenes/Layout.h"

struct Game;

namespace platform {
class UiObject;
}

// The hidden panel "HelpPanel", with its title "HelpTitle", its close button "HelpClose"
// and one line per key, "HelpLine0" to "HelpLine10".
std::span<const scenes::Row> HelpLayout();

// Wires the panel built from HelpLayout() below `root`; `openButton` opens it.
void WireHelpPanel(Game& game, platform::UiObject& root, platform::UiObject& openButton);
