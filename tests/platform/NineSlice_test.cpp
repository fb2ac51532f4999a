// A frame covers its box exactly, corners at their own size, whatever the box.
#include "platform/NineSlice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::PixelRect;

struct Case {
    const char* what;
    PixelRect box;
    int keptCorner;  // what is left of a corner in this box
};

TEST(NineSlice, CornersKeepTheirSizeAndThePiecesFillTheBox) {
    // A 36 x 36 frame with 12-pixel corners: a 12 x 12 picture drawn three times its size.
    constexpr int kPicture = 36, kCorner = 12;
    const Case cases[] = {
        {"a wide button", {10, 20, 300, 60}, kCorner},
        {"exactly two corners", {0, 0, 24, 24}, kCorner},
        {"one pixel of middle", {5, 5, 25, 25}, kCorner},
        {"smaller than its corners", {0, 0, 10, 10}, 5},
        {"odd and small", {3, 4, 7, 7}, 3},
        {"no room at all", {8, 8, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const auto slices = platform::NineSlice(c.box, kPicture, kPicture, kCorner);
        // Every covered pixel is covered once, and nothing outside the box.
        std::vector<int> covered(static_cast<size_t>(c.box.w * c.box.h), 0);
        for (const auto& s : slices) {
            EXPECT_GE(s.src.x, 0) << c.what;
            EXPECT_GE(s.src.y, 0) << c.what;
            EXPECT_LE(s.src.x + s.src.w, kPicture) << c.what;
            EXPECT_LE(s.src.y + s.src.h, kPicture) << c.what;
            for (int y = s.dst.y; y < s.dst.y + s.dst.h; ++y)
                for (int x = s.dst.x; x < s.dst.x + s.dst.w; ++x) {
                    ASSERT_TRUE(x >= c.box.x && x < c.box.x + c.box.w && y >= c.box.y && y < c.box.y + c.box.h)
                        << c.what << ": a piece leaves the box at " << x << "," << y;
                    ++covered[static_cast<size_t>((y - c.box.y) * c.box.w + x - c.box.x)];
                }
        }
        for (int n : covered) ASSERT_EQ(n, 1) << c.what;
        // Corners are copied pixel for pixel from the picture's own corners.
        for (int i : {0, 2, 6, 8}) {
            EXPECT_EQ(slices[i].dst.w, c.keptCorner) << c.what;
            EXPECT_EQ(slices[i].dst.h, c.keptCorner) << c.what;
            EXPECT_EQ(slices[i].src.w, slices[i].dst.w) << c.what;
            EXPECT_EQ(slices[i].src.h, slices[i].dst.h) << c.what;
        }
        EXPECT_EQ(slices[2].src.x + slices[2].src.w, kPicture) << c.what << ": the outer edge of the right corner";
        EXPECT_EQ(slices[6].src.y + slices[6].src.h, kPicture) << c.what << ": the outer edge of the bottom corner";
        // Edges stretch along their side only.
        EXPECT_EQ(slices[1].src.h, slices[1].dst.h) << c.what;
        EXPECT_EQ(slices[3].src.w, slices[3].dst.w) << c.what;
        EXPECT_EQ(slices[4].src, (PixelRect{kCorner, kCorner, kPicture - 2 * kCorner, kPicture - 2 * kCorner}))
            << c.what << ": the whole middle stretches";
    }
}

TEST(NineSlice, ACornerNeverTakesMoreThanHalfThePicture) {
    const auto slices = platform::NineSlice({0, 0, 100, 100}, 10, 6, 4);
    EXPECT_EQ(slices[0].src, (PixelRect{0, 0, 4, 3}));
    EXPECT_EQ(slices[8].src, (PixelRect{6, 3, 4, 3}));
    EXPECT_EQ(slices[4].src, (PixelRect{4, 3, 2, 0})) << "no middle row to stretch";
}

}  // namespace
