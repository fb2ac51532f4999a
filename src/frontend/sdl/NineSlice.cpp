#include "frontend/sdl/NineSlice.h"

#include <algorithm>

namespace sdlfront {

namespace {

// One axis: the starts and sizes of the three pieces in the picture and in the box.
struct Span {
    int src[3], srcSize[3], dst[3], dstSize[3];
};

Span Split(int boxStart, int boxSize, int pictureSize, int corner) {
    const int c = std::clamp(corner, 0, pictureSize / 2);
    const int kept = std::min(c, std::max(0, boxSize) / 2);
    const int middle = std::max(0, boxSize - 2 * kept);
    return {{0, c, pictureSize - kept},
            {kept, pictureSize - 2 * c, kept},
            {boxStart, boxStart + kept, boxStart + kept + middle},
            {kept, middle, kept}};
}

}  // namespace

std::array<Slice, 9> NineSlice(const PixelRect& box, int pictureW, int pictureH, int corner) {
    const Span across = Split(box.x, box.w, pictureW, corner), down = Split(box.y, box.h, pictureH, corner);
    std::array<Slice, 9> slices;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            slices[row * 3 + col] = {{across.src[col], down.src[row], across.srcSize[col], down.srcSize[row]},
                                     {across.dst[col], down.dst[row], across.dstSize[col], down.dstSize[row]}};
    return slices;
}

}  // namespace sdlfront
