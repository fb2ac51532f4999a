#pragma once
// The pause of a run: its button on the game screen, the panel it opens and the notice
// that the game stands still. While the pause, settings or another pausing panel is open,
// or the player is away from the window, no game time passes.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// "PauseButton", with its icon "PauseButtonIcon", in the dungeon view's top-left corner;
// built with the screen, so that every panel covers it.
std::span<const scenes::Row> PauseButtonLayout();

// The hidden panel "PausePanel", covering and blocking the whole screen, with its box
// "PauseBox", the title "PauseTitle", the close button "PauseClose" and the buttons
// "PauseResume", "PauseSettings" and "PauseMenu" (captions "...Text").
std::span<const scenes::Row> PauseLayout();

// The hidden notice "PausedNotice" with its text "PausedNoticeText"; built last, over
// every panel, and takes no presses.
std::span<const scenes::Row> PausedNoticeLayout();

// Wires the panel and the notice. "PauseSettings" does what "SettingsButton" does, so the
// settings panel opens over the pause panel. Both panels pause.
void WirePausePanel(SceneContext& c);
