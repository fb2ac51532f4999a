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
    // The picture is tinted once, and each output column and row looks its source up in a
    // table: a pixel is then one look-up, and a row that repeats the one above a copy of it.
    std::vector<uint32_t> tinted(image.pixels.size());
    for (size_t i = 0; i < tinted.size(); ++i) {
        const uint32_t p = image.pixels[i];
        const uint32_t r = (p >> 24) * tint.r / 255, g = (p >> 16 & 0xFF) * tint.g / 255,
                       b = (p >> 8 & 0xFF) * tint.b / 255;
        tinted[i] = (p & 0xFF) << 24 | r << 16 | g << 8 | b;
    }
    // The source column of each output column and the source row of each output row; -1
    // where the piece has no room and the pixel stays clear.
    std::vector<int> across(static_cast<size_t>(w), -1), down(static_cast<size_t>(h), -1);
    const auto slices = NineSlice({0, 0, w, h}, image.width * pixel, image.height * pixel, inset * pixel);
    for (int i = 0; i < 3; ++i) {
        const Slice& col = slices[i];
        if (col.src.w > 0)
            for (int x = 0; x < col.dst.w; ++x) across[col.dst.x + x] = (col.src.x + x * col.src.w / col.dst.w) / pixel;
        const Slice& row = slices[i * 3];
        if (row.src.h > 0)
            for (int y = 0; y < row.dst.h; ++y) down[row.dst.y + y] = (row.src.y + y * row.src.h / row.dst.h) / pixel;
    }
    std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        if (down[y] < 0) continue;
        uint32_t* out = argb.data() + static_cast<size_t>(y) * w;
        if (y > 0 && down[y] == down[y - 1]) {
            std::copy(out - w, out, out);
            continue;
        }
        const uint32_t* source = tinted.data() + static_cast<size_t>(down[y]) * image.width;
        for (int x = 0; x < w; ++x)
            if (across[x] >= 0) out[x] = source[across[x]];
    }
    return argb;
}

}  // namespace platform
