// The screenshot file: the canvas's colours as drawn, or no file and the reason.
#include "frontend/sdl/Png.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Screenshot, ReadsBackWithTheColoursDrawn) {
    // A few plain colours, and a canvas large enough for several blocks of compressed rows,
    // with runs, repeated rows and noise.
    const struct { int w, h; } sizes[] = {{3, 2}, {1080, 641}};
    const Uint32 colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF102030, 0xFFFFFFFF, 0xFF000000};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.w);
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(canvas, nullptr);
        auto pixel = [&](int x, int y) {
            if (size.w * size.h <= 6) return colours[y * size.w + x];
            if (y % 7 < 3) return colours[(x / 40) % 6];
            return 0xFF000000 | ((static_cast<Uint32>(x) * 2654435761u ^ static_cast<Uint32>(y) * 40503u) & 0xFFFFFF);
        };
        for (int y = 0; y < size.h; ++y)
            for (int x = 0; x < size.w; ++x)
                static_cast<Uint32*>(canvas->pixels)[y * canvas->pitch / 4 + x] = pixel(x, y);
        const std::string path = (std::filesystem::temp_directory_path() / "drevan-png-test.png").string();
        ASSERT_EQ(sdlfront::SavePng(canvas, path), "");
        SDL_Surface* read = IMG_Load(path.c_str());
        ASSERT_NE(read, nullptr) << IMG_GetError();
        SDL_Surface* back = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_EQ(back->w, size.w);
        ASSERT_EQ(back->h, size.h);
        int wrong = 0;
        for (int y = 0; y < size.h; ++y)
            for (int x = 0; x < size.w; ++x)
                wrong += static_cast<Uint32*>(back->pixels)[y * back->pitch / 4 + x] != pixel(x, y);
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(back);
        SDL_FreeSurface(read);
        SDL_FreeSurface(canvas);
        std::filesystem::remove(path);
    }
}

TEST(Screenshot, AFolderThatIsNotThereSaysSo) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::string path = (std::filesystem::temp_directory_path() / "drevan-no-such-folder" / "x.png").string();
    EXPECT_NE(sdlfront::SavePng(canvas, path), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    SDL_FreeSurface(canvas);
}

}  // namespace
