#include "platform/NineSlice.h"

#include <algorithm>

namespace platform {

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

std::vector<uint32_t> FramePixels(const SpriteImage& image, int w, int h, int pixel, int inset, Color tint) {
    std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
    for (const Slice& s : NineSlice({0, 0, w, h}, image.width * pixel, image.height * pixel, inset * pixel)) {
        if (s.src.w <= 0 || s.src.h <= 0) continue;
        for (int y = 0; y < s.dst.h; ++y)
            for (int x = 0; x < s.dst.w; ++x) {
                const int sx = (s.src.x + x * s.src.w / s.dst.w) / pixel;
                const int sy = (s.src.y + y * s.src.h / s.dst.h) / pixel;
                const uint32_t p = image.pixels[static_cast<size_t>(sy * image.width + sx)];
                const uint32_t r = (p >> 24) * tint.r / 255, g = (p >> 16 & 0xFF) * tint.g / 255,
                               b = (p >> 8 & 0xFF) * tint.b / 255;
                argb[static_cast<size_t>(s.dst.y + y) * w + s.dst.x + x] = (p & 0xFF) << 24 | r << 16 | g << 8 | b;
            }
    }
    return argb;
}

}  // namespace platform
