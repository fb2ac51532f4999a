#pragma once
// The current scene laid out on the canvas a window or a page asks for; again whenever the
// scene, the window's size or the interface scale changes. And where a point of the window
// falls on the canvas, for both front ends.
#include <functional>
#include <optional>

#include "platform/UiObject.h"
#include "scenes/Arrangement.h"

namespace platform {
class Engine;
}

namespace scenes {

class WindowLayout {
public:
    explicit WindowLayout(platform::Engine& engine);
    ~WindowLayout();
    WindowLayout(const WindowLayout&) = delete;
    WindowLayout& operator=(const WindowLayout&) = delete;

    // True when the scene was laid out again: the front end then takes the new logical size.
    bool Update(const Canvas& canvas);
    // The canvas for a window of that size in points, for what the scene shows now.
    Canvas CanvasFor(float windowW, float windowH, int scalePercent);

private:
    platform::Engine& engine_;
    std::function<void()> engineLeft_;
    std::optional<Arrangement> arrangement_;
    Canvas applied_;
    bool laidOut_ = false;  // the current scene has been laid out on applied_
};

// Canvas coordinates (origin at the centre, y up) from logical pixels.
inline float CanvasX(const platform::UiObject& root, float px) { return px - root.rect.w / 2; }
inline float CanvasY(const platform::UiObject& root, float py) { return root.rect.h / 2 - py; }

// The canvas drawn into output pixels of `outW` x `outH`, as large as fits and centred:
// a logical pixel is `scale` output pixels, the canvas's top left at (x, y).
struct Letterbox {
    float scale = 1, x = 0, y = 0;
    // The logical pixel under an output pixel.
    float LogicalX(float px) const { return (px - x) / scale; }
    float LogicalY(float py) const { return (py - y) / scale; }
};
Letterbox LetterboxFor(float outW, float outH, const Canvas& canvas);

}  // namespace scenes
