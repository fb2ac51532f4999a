#pragma once
// A frame picture laid over a box of any size: the corners keep their size, the edges
// stretch along their side, the middle stretches both ways.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Sprite.h"
#include "platform/UiObject.h"

namespace platform {

// In output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where one piece of the picture goes.
struct Slice {
    PixelRect src, dst;
};

// The nine pieces of a `pictureW` x `pictureH` frame whose corners are `corner` pixels,
// laid over `box`, row by row from the top left. A box smaller than two corners keeps the
// corners' outer parts, each up to half the box; pieces left with no room have no size.
std::array<Slice, 9> NineSlice(const PixelRect& box, int pictureW, int pictureH, int corner);

// The frame picture laid over a `w` x `h` box of output pixels, each of its pixels `pixel`
// output pixels wide, its corners `inset` of its pixels, tinted by `tint`: ARGB pixels, row
// by row from the top.
std::vector<uint32_t> FramePixels(const SpriteImage& image, int w, int h, int pixel, int inset, Color tint);

}  // namespace platform
