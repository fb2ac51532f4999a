#pragma once
// The save notice's banner, built last in both scenes so that it lies over every panel.
#include <span>

#include "scenes/Layout.h"

struct Game;

namespace platform {
class Scene;
class UiObject;
}  // namespace platform

// The hidden banner "SaveNotice" at the top of the canvas, with its text "SaveNoticeText".
std::span<const scenes::Row> SaveNoticeLayout();

// Adds the save notice to the scene and wires it to the banner built below `root`.
void WireSaveNotice(platform::Scene& scene, Game& game, platform::UiObject& root);
