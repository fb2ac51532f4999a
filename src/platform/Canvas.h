#pragma once
// The canvas a window shows, in canvas units: its size, whether the scene is laid out on
// its side, and the part of the interface scale the canvas could not take. The scenes lay
// themselves out on it, the front ends draw it, and recordings keep it.
namespace platform {

// The least canvas each arrangement needs, in canvas units.
constexpr float kPortraitW = 1080, kPortraitH = 1920;
constexpr float kLandscapeW = 2160, kLandscapeH = 1560;
// A landscape screen with no panel open is a wide strip: a phone on its side is filled by it.
constexpr float kLandscapeShortH = 1040;

struct Canvas {
    float w = kPortraitW, h = kPortraitH;
    bool landscape = false;
    // What of the scale the canvas could not take, because the screen would no longer fit:
    // the labels' text is drawn this many times its size, a larger one as far as its box holds it.
    float textScale = 1;
    bool operator==(const Canvas&) const = default;
};

}  // namespace platform
