#pragma once
// The canvas a window shows and the scene laid out on it: portrait in a window taller than
// wide, landscape in one wider than tall, at the player's interface scale. The canvas keeps
// the window's shape, so no bars are left beside it; the screen stays in its middle.
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "platform/UiObject.h"

namespace platform {
class Preferences;
class Scene;
}  // namespace platform

namespace scenes {

using platform::Canvas;
using platform::kLandscapeH;
using platform::kLandscapeShortH;
using platform::kLandscapeW;
using platform::kPortraitH;
using platform::kPortraitW;

// The player's interface scale in percent, kept in the preferences.
struct UiScale {
    static constexpr int kLowest = 75, kHighest = 200, kStep = 25;
    int percent = 100;

    // `start` until the player has picked one (brought to the nearest step).
    static UiScale Read(const platform::Preferences& prefs, int start = 100);
    void Write(platform::Preferences& prefs) const;
};

// The canvas for a window of that size in points. Upright, at 100 % a point shows 1.5 canvas
// units; a larger scale shows fewer, so everything looks bigger, but never fewer than the
// arrangement needs: the canvas then grows, in the window's shape, until the screen fits, and
// the text takes the rest of the scale, measured from where 100 % stands in that window.
// On its side the canvas is the least that holds the landscape screen in the window's shape,
// so the screen fills the window, and the scale goes to the text alone.
// `landscapeH`: the height the landscape screen needs for what it shows (Arrangement::LandscapeHeight).
Canvas CanvasFor(float windowW, float windowH, int scalePercent, float landscapeH = kLandscapeH);

// Lays a built scene out on a canvas, and back: the portrait places are taken from the
// tree as built, the landscape ones from LandscapeLayout(); on its side no text is smaller
// than kLeastLandscapeFont.
class Arrangement {
public:
    explicit Arrangement(platform::Scene& scene);
    void Apply(const Canvas& canvas);
    // The height the landscape places of the objects shown now take, centred: the strip, as
    // every block and panel keeps to it; a place made taller makes the canvas grow while shown.
    float LandscapeHeight() const;

private:
    platform::UiObject& root_;
    std::vector<std::pair<platform::UiObject*, platform::Rect>> portrait_;
    std::vector<std::pair<platform::UiObject*, platform::Rect>> landscape_;
    // The portrait text sizes of the objects whose text is larger on its side.
    std::vector<std::pair<platform::UiObject*, float>> fonts_;
    // Laid over the whole portrait canvas: they cover whatever canvas the window gives.
    std::vector<platform::UiObject*> covers_;
};

}  // namespace scenes
