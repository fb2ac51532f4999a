#pragma once
// Where the objects of a scene lie in a window wider than tall: the portrait screen's blocks
// set side by side on a canvas of 2160 x 1560, by name, over the objects the portrait tables
// built. Whatever is not named keeps its portrait place below its parent.
#include <span>
#include <string>

#include "platform/UiObject.h"

namespace scenes {

struct Place {
    std::string name;
    platform::Rect rect;
};

// The places of the scene of that name ("Game", "Menu"); none for another scene.
std::span<const Place> LandscapeLayout(const std::string& sceneName);

}  // namespace scenes
