#pragma once
// Where the objects of a scene lie in a window wider than tall: the portrait screen's blocks
// set side by side on a strip of 2160 x 1040, by name, over the objects the portrait tables
// built. Whatever is not named keeps its portrait place below its parent.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/UiObject.h"

namespace scenes {

struct Place {
    // A view of a literal, so that the tables are laid down by the compiler, not at start-up.
    std::string_view name;
    platform::Rect rect;
    // A panel laid out in two columns: its children that stand at or above this height in
    // portrait fill the left column from the top, the rest the right one below the title's
    // row; a "...Close" goes to the top right corner. Children with places of their own keep them.
    std::optional<float> fold{};
    // A tree drawn upright closer together: its children's centres by this factor, and its
    // lines (children no wider than kLine) shortened with them; the rest keep their size.
    float squeeze = 1;
    // A page's children moved up by this much (down when less than 0), those with places of
    // their own aside: a page shorter than in portrait keeps its rows in one block.
    float lift = 0;
};

// How thin the lines between a tree's nodes are.
constexpr float kLine = 4;

// The least text size on its side: a phone 640 points wide shows the strip's 2160 units at
// 0.296 points a unit, so smaller text would read under 12 points there. Smaller portrait
// sizes are raised to it.
constexpr float kLeastLandscapeFont = 41;

// The places of the scene of that name ("Game", "Menu"); none for another scene.
std::span<const Place> LandscapeLayout(const std::string& sceneName);

}  // namespace scenes
