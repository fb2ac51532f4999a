#pragma once
// A frame picture laid over a box of any size: the corners keep their size, the edges
// stretch along their side, the middle stretches both ways.
#include <array>

namespace sdlfront {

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

}  // namespace sdlfront
